// The two find-the-colour stages as the colour factory makes them, each under the scene's stage parent.
#pragma once

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine
namespace mibble::minigame {
class IMiniGame;
}

namespace mibble::games::colors {

minigame::IMiniGame& FirstFindColorTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& SecondFindColorTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::colors
