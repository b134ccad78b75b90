// A scene's own bindings for its screens: its container (a child of the project's), the pack's pictures and the
// typeface, a canvas, and the root navigators on it.
#pragma once

namespace mibble::engine {
class Camera;
class Container;
class Node;
class Scene;
} // namespace mibble::engine

namespace mibble::app {

class App;

// Where a scene's navigators are bound: in a container of the scene's own, which lives as long as the scene and is
// its context, or, for the lasting screens scene, in the project container, where every service can reach them.
enum class NavigatorScope { Scene, Project };

// Returns the container the navigators went into.
engine::Container& InstallScreenNavigators(App& app, engine::Scene& scene, engine::Camera& camera, NavigatorScope scope = NavigatorScope::Scene);

// Makes the scene's canvas, and the kit screens are drawn with, on the scene's root.
engine::Node& AddScreenCanvas(App& app, engine::Scene& scene, engine::Camera& camera, NavigatorScope scope);

} // namespace mibble::app
