// The light screens the home navigator makes at once; the home overlay and the pause screen come from the screen
// catalogue into them.
#pragma once
#include "minigame/pause/HomeScreen.h"
#include "minigame/pause/PauseScreen.h"
#include "ui/screens/wrapper/AddressableScreen.h"

namespace mibble::minigame::pause {

class HomeScreenWrapper : public ui::AddressableStackScreen<HomeScreen> {
public:
    static constexpr const char* kReference = "HomeScreen";
    HomeScreenWrapper(ui::ScreenCatalogue& catalogue, engine::Container& container)
        : ui::AddressableStackScreen<HomeScreen>(catalogue, container, kReference)
    {
    }
};

class PauseScreenWrapper : public ui::AddressableStackScreen<PauseScreen> {
public:
    static constexpr const char* kReference = "PauseScreen";
    PauseScreenWrapper(ui::ScreenCatalogue& catalogue, engine::Container& container)
        : ui::AddressableStackScreen<PauseScreen>(catalogue, container, kReference)
    {
    }
};

} // namespace mibble::minigame::pause
