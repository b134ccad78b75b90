// Declares a navigator of a scene: bound under its id, in a child container of its own that holds its templates
// and instance manager, and made at once.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <string>
#include <vector>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::navigation {

class StackNavigator;
class QueueNavigator;

// Navigator ids that collaborators ask for.
inline constexpr const char* kSystemStackNavigator = "SystemStackNavigator";
inline constexpr const char* kTransitionNavigator = "TransitionNavigator";
inline constexpr const char* kHomeStackNavigation = "HomeStackNavigation";
inline constexpr const char* kMainStackNavigator = "MainStackNavigator";
inline constexpr const char* kOnBoardingStackNavigator = "OnBoardingStackNavigator";
inline constexpr const char* kRootAlertsNavigator = "RootAlertsNavigator";
inline constexpr const char* kDefaultStackNavigator = "DefaultStackNavigator";
inline constexpr const char* kFigureStackNavigator = "FigureStackNavigator";
inline constexpr const char* kLetterStackNavigator = "LetterStackNavigator";
inline constexpr const char* kNumberStackNavigator = "NumberStackNavigator";

// `area` is the node under which the navigator's screens are made; it must outlive `container`.
StackNavigator& InstallStackNavigator(engine::Container& container, const std::string& navigatorId, engine::Node& area,
                                      std::vector<ScreenTemplate> screensTemplates);
QueueNavigator& InstallQueueNavigator(engine::Container& container, const std::string& navigatorId, engine::Node& area,
                                      std::vector<ScreenTemplate> screensTemplates);

} // namespace mibble::navigation
