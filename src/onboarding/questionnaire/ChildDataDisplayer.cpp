/*
 * Maps each questionnaire step to the screen type pushed for it, and hands that screen back as its
 * common base so that the caller can wait for an answer without knowing which one it is.
 */
#include "onboarding/questionnaire/ChildDataDisplayer.h"

#include "navigation/stack/StackNavigator.h"
#include "onboarding/screens/QuestionnaireScreens.h"

namespace mibble::onboarding {

OnBoardingScreen* ChildDataDisplayer::SelectScreen(OnBoardingScreenType type)
{
    switch (type) {
    case OnBoardingScreenType::InputName:
        return &_navigator.Push<NameOnBoardingScreen>();
    case OnBoardingScreenType::InputGender:
        return &_navigator.Push<GenderOnBoardingScreen>();
    case OnBoardingScreenType::InputBirthday:
        return &_navigator.Push<BirthdayOnBoardingScreen>();
    case OnBoardingScreenType::InputWords:
        return &_navigator.Push<WordOnBoardingScreen>();
    case OnBoardingScreenType::InputTopics:
        return &_navigator.Push<TopicsOnBoardingScreen>();
    case OnBoardingScreenType::GettingData:
        return &_navigator.Push<GettingDataScreen>();
    }
    // Reached only by a value outside the enum. GetChildDataManager turns this null into an
    // exception.
    return nullptr;
}

InfoOnBoardingScreen& ChildDataDisplayer::ShowStartScreen() { return _navigator.Push<InfoOnBoardingScreen>(); }

void ChildDataDisplayer::CloseScreen()
{
    // With nothing on the stack, closing does nothing.
    if (_navigator.StackSize() > 0)
        _navigator.Pop();
}

} // namespace mibble::onboarding
