/*
 * Opens the pause screen from the home button and closes it again on continue. A click starts
 * ShowPause, which pushes the wrapper, waits for the screen inside it and listens for its play
 * button; OnContinue then undoes those steps. _isShowPause spans the whole time from click to
 * continue.
 */
#include "minigame/pause/HomeScreen.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "minigame/pause/PauseScreenWrappers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/pause/IPauseManager.h"
#include "ui/components/AnimateButton.h"

namespace mibble::minigame::pause {

HomeScreen::HomeScreen(services::pause::IPauseManager& pauseManager, navigation::StackNavigator& stackNavigator, Parts parts)
    : _pauseManager(pauseManager), _stackNavigator(stackNavigator), _homeScreen(parts.homeButton), _stroke(parts.stroke)
{
}

void HomeScreen::Awake()
{
    // With no home button, or no Button on its node, nothing is subscribed and the overlay simply
    // cannot open a pause.
    if (auto* animate = _homeScreen.Get())
        if (auto* button = animate->GetNode().Get<engine::Button>())
            _homeClick = button->OnClick([this] {
                // At most one pause screen at a time.
                if (!_isShowPause)
                    Tasks().Start(ShowPause());
            });
}

void HomeScreen::SetPauseButtonStatus(bool lockStatus)
{
    if (auto* animate = _homeScreen.Get())
        animate->SetActiveButton(lockStatus);
}

engine::Task<> HomeScreen::ShowPause()
{
    // Set before the first wait, so a second click while the screen is still loading opens
    // nothing.
    _isShowPause = true;
    if (engine::Node* stroke = _stroke.Get())
        stroke->SetActive(false);
    auto& wrapper = _stackNavigator.Push<PauseScreenWrapper>();
    _pauseWrapper = &wrapper;
    PauseScreen* pauseScreen = co_await wrapper.LoadAndShow();
    _playClicked = pauseScreen->OnPlayClicked([this] { OnContinue(); });
}

void HomeScreen::OnContinue()
{
    if (engine::Node* stroke = _stroke.Get())
        stroke->SetActive(true);
    _playClicked.Cancel();
    _isShowPause = false;
    // Exactly the pause screen's wrapper, whatever else came meanwhile.
    if (_pauseWrapper && _stackNavigator.Current() == _pauseWrapper.Get())
        _stackNavigator.Pop();
    _pauseWrapper.Reset();
    // Lifts the pause that PauseScreen::Start put on, with the same call type.
    _pauseManager.SetPause(false, services::pause::PauseCallType::Default);
}

} // namespace mibble::minigame::pause
