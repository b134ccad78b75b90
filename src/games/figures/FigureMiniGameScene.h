// The shape game's scene: the playroom, Mibble, the stage machine, the manager and the stage factory.
#pragma once

namespace mibble::engine {
class Container;
class Scene;
} // namespace mibble::engine

namespace mibble::games::figures {

inline constexpr const char* kFigureMiniGameScene = "FigureMiniGame";

void InstallFigureMiniGameScene(engine::Container& container, engine::Scene& scene);

} // namespace mibble::games::figures
