// The round white button of the games and their pause screens: a disc with an icon of the pack, which punches
// when pressed and takes touches a little beyond its picture.
#pragma once
#include <string>

namespace mibble::engine {
class Button;
class Node;
class Pictures;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

// `icon` names a picture of art/ui; `diameter` is in canvas units.
engine::Button& AddRoundButton(engine::Node& parent, std::string name, engine::Pictures& pictures, engine::TweenRunner& tweens,
                               const std::string& icon, float diameter);

} // namespace mibble::ui::components
