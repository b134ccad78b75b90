// How the main menu looks: the menu wall, one vertical scroll, the recommended row on top and the topic rows below.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::menu {

class MainMenuScreenRow;

navigation::ScreenTemplate MainMenuScreenTemplate();
// A row `rowNumber` row heights below the top of `parent`.
MainMenuScreenRow& BuildMenuRow(engine::Node& parent, engine::Container& container, int rowNumber);

} // namespace mibble::menu
