/*
 * Hands a load to the transition screen on top of the navigator, pushing a new one when something
 * else is there.
 */
#include "ui/transition/MiniGamesTransitionScreeDisplayer.h"

#include "navigation/stack/StackNavigator.h"

namespace mibble::ui::transition {

void MiniGamesTransitionScreeDisplayer::TryShowTransitScreen(float duration, std::function<void()> onComplete,
                                                            HideOnComplete hideOnComplete)
{
    GetTransitionScreen().StartLoading(duration, std::move(onComplete), hideOnComplete);
}

MiniGamesTransitionScreen& MiniGamesTransitionScreeDisplayer::GetTransitionScreen()
{
    // Only the top is looked at: a transition screen lying under another is not reused.
    if (auto* showing = dynamic_cast<MiniGamesTransitionScreen*>(_navigator.Current()))
        return *showing;
    return _navigator.Push<MiniGamesTransitionScreen>();
}

} // namespace mibble::ui::transition
