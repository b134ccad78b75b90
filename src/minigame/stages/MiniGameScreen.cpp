/*
 * Runs a stage as a navigator screen: it fades in, enables the pause button, and on its end
 * disables the button, fades out and reports through the finish action.
 */
#include "minigame/stages/MiniGameScreen.h"

#include "navigation/stack/StackNavigator.h"

namespace mibble::minigame {

MiniGameScreen::MiniGameScreen(StageKit kit, engine::Drawable& transitImage)
    : _kit(kit)
    , _transit(kit.tweens, transitImage)
{
}

engine::Task<> MiniGameScreen::StartState(std::function<void()> finishAction)
{
    // Kept first, so that a screen told to end during its fade-in still reports its end.
    _finishAction = std::move(finishAction);
    co_await _transit.Clear(FadeTime);
    // EndState may have run during the fade-in and already disabled the button; enabling it here
    // would undo that.
    if (!_ending)
        _kit.homeScreenProvider.SetPauseButtonStatus(true);
}

void MiniGameScreen::EndState()
{
    if (_ending)
        return;
    _ending = true;
    Tasks().Start(End());
}

engine::Task<> MiniGameScreen::End()
{
    _kit.homeScreenProvider.SetPauseButtonStatus(false);
    co_await _transit.Cover(FadeTime);
    if (auto finish = std::exchange(_finishAction, {}))
        finish();
}

void MiniGameScreen::DestroyContext()
{
    // Checked so that a screen no longer on top does not pop another one.
    if (Navigator() && Navigator()->Current() == this)
        Navigator()->Pop();
}

} // namespace mibble::minigame
