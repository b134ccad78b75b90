// What the composition calls to put the menu in place. Project-wide: the recommended-game selector. In the scene
// "Main": the menu's navigator, configuration, content factory and manager, after which the menu builds itself.
#pragma once

namespace mibble::engine {
class Container;
class IRandom;
class Node;
} // namespace mibble::engine

namespace mibble::menu {

struct MenuConfig;

// With the menu's moves on the flow and its view of the asset provider. Needs the progress store, the state machine,
// the asset provider and the saving service bound.
void RecommendedGameSelectorInstaller(engine::Container& project, engine::IRandom& random);

// Binds the configuration, the content factory and the manager; made at once, in that order.
void MainMenuInstaller(engine::Container& scene, MenuConfig& config);

// Builds the scene "Main" on a scene container that holds a ScreenKit (as the screen navigators' installer leaves
// it): reads the menu configuration, installs "MainStackNavigator" under `canvas`, and starts the menu build, which
// pushes the menu a frame later and lifts the "TransitionNavigator" overlay once the rows stand.
void InstallMainMenuScene(engine::Container& scene, engine::Node& canvas);

} // namespace mibble::menu
