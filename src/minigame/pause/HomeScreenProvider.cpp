/*
 * Runs loading and button switching as tasks of its own, so callers need not wait. LoadHomeScreen
 * fills _screen, and ApplyPauseButtonStatus waits for it.
 */
#include "minigame/pause/HomeScreenProvider.h"

#include "engine/tasks/Waits.h"
#include "minigame/pause/PauseScreenWrappers.h"
#include "navigation/stack/StackNavigator.h"

namespace mibble::minigame::pause {

void HomeScreenProvider::ShowHomeScreen() { _tasks.Start(LoadHomeScreen()); }

engine::Task<> HomeScreenProvider::LoadHomeScreen()
{
    auto& wrapper = _stackNavigator.Push<HomeScreenWrapper>();
    _screen = co_await wrapper.LoadAndShow();
}

void HomeScreenProvider::HideHomeScreen()
{
    if (_stackNavigator.Current())
        _stackNavigator.Pop();
}

void HomeScreenProvider::SetPauseButtonStatus(bool lockPause) { _tasks.Start(ApplyPauseButtonStatus(lockPause)); }

engine::Task<> HomeScreenProvider::ApplyPauseButtonStatus(bool lockPause)
{
    // A screen being destroyed does not count, so a status set while the old overlay is going away
    // waits for the next one.
    co_await engine::WaitUntil([this] { return _screen.Alive() && !_screen->GetNode().Destroying(); });
    _screen->SetPauseButtonStatus(lockPause);
}

} // namespace mibble::minigame::pause
