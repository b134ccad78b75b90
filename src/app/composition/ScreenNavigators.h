// A scene's own bindings for its screens: its container (a child of the project's), the pack's pictures and the
// typeface, a canvas, and the root navigators on it.
#pragma once

namespace mibble::engine {
class Camera;
class Container;
class Scene;
} // namespace mibble::engine

namespace mibble::app {

class App;

// The container lives as long as the scene and is the scene's context.
engine::Container& InstallScreenNavigators(App& app, engine::Scene& scene, engine::Camera& camera);

} // namespace mibble::app
