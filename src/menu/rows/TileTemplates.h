// How each topic's tile looks: the templates the menu configuration hands to the rows.
#pragma once
#include "menu/config/MenuConfig.h"

#include <vector>

namespace mibble::engine {
class TweenRunner;
}
namespace mibble::ui {
struct ScreenKit;
}

namespace mibble::menu {

inline constexpr glm::vec2 kTileSize{240, 208};

// The place a topic's tile draws its picture in, keeping the picture's shape.
glm::vec2 TilePictureBox(content::Game game);

// One template per topic and one for the recommended row.
std::vector<MainMenuButton> TileTemplates(const ui::ScreenKit& kit, engine::TweenRunner& tweens);

} // namespace mibble::menu
