// The scene of the four word topics: the stage area, the topics' backdrops and colours, the stage factory, the
// stage machine and the manager that plays the chosen word.
#pragma once

namespace mibble::engine {
class Container;
class Scene;
} // namespace mibble::engine

namespace mibble::games::words {

// Builds into the scene's container; the canvas is the root's "Canvas" and the camera its "Camera".
void InstallLearningWordsMiniGameScene(engine::Container& container, engine::Scene& scene);

} // namespace mibble::games::words
