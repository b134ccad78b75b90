// The in-game home button as the stage framework uses it: shown while a game runs, usable while a stage runs.
#pragma once

namespace mibble::minigame {

class IHomeScreenProvider {
public:
    virtual ~IHomeScreenProvider() = default;
    virtual void ShowHomeScreen() = 0;
    virtual void HideHomeScreen() = 0;
    virtual void SetPauseButtonStatus(bool enabled) = 0;
};

} // namespace mibble::minigame
