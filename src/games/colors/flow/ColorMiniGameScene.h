// The scene "ColorMiniGame": its stage machine, manager, stage factory and the level look it reads.
#pragma once

namespace mibble::engine {
class Container;
class Scene;
} // namespace mibble::engine

namespace mibble::games::colors {

// Builds the colour game into the scene's container and starts it; the scene's camera is "Camera".
void InstallColorMiniGameScene(engine::Container& container, engine::Scene& scene);

} // namespace mibble::games::colors
