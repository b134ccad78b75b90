// The loading screen, made from the catalogue when asked for.
#pragma once
#include "ui/screens/loading/LoadScreen.h"
#include "ui/screens/wrapper/AddressableScreen.h"

namespace mibble::ui {

class LoadScreenWrapper : public AddressableStackScreen<LoadScreen> {
public:
    static constexpr const char* kReference = "LoadScreen";
    LoadScreenWrapper(ScreenCatalogue& catalogue, engine::Container& container) : AddressableStackScreen<LoadScreen>(catalogue, container, kReference) {}
};

} // namespace mibble::ui
