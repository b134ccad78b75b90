// Turns a questionnaire step into its screen, pushed on the onboarding's stack.
#pragma once
#include "onboarding/questionnaire/OnBoardingTypes.h"

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::onboarding {

class InfoOnBoardingScreen;
class OnBoardingScreen;

class ChildDataDisplayer {
public:
    explicit ChildDataDisplayer(navigation::StackNavigator& navigator) : _navigator(navigator) {}

    // Null for a value outside the questionnaire.
    OnBoardingScreen* SelectScreen(OnBoardingScreenType type);
    InfoOnBoardingScreen& ShowStartScreen();
    void CloseScreen();
    navigation::StackNavigator& Navigator() const { return _navigator; }

private:
    navigation::StackNavigator& _navigator;
};

} // namespace mibble::onboarding
