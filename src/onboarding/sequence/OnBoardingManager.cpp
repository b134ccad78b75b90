/*
 * Drives the first run as a chain of tasks. Initialize either starts the child data stage, whose
 * callback starts the quiz, or goes straight to the late screens. Both ways end in ShowLateScreens
 * and then FinishOnboarding, which sets the saved flag and fires the completion signal. Saved
 * flags and three remote switches decide what is shown.
 */
#include "onboarding/sequence/OnBoardingManager.h"

#include "engine/tasks/Waits.h"
#include "flow/GameStateMachine.h"
#include "navigation/stack/StackNavigator.h"
#include "onboarding/permission/PermissionScreens.h"
#include "onboarding/questionnaire/GetChildDataManager.h"
#include "onboarding/quiz/QuizManager.h"

namespace mibble::onboarding {

OnBoardingManager::OnBoardingManager(OnBoardingServices services, services::saving::ISavingService& saving, GetChildDataManager& childData,
    QuizManager& quiz, services::remote_config::IRemoteConfigService& remoteConfig)
    : _services(services)
    , _saving(saving)
    , _childData(childData)
    , _quiz(quiz)
    , _remoteConfig(remoteConfig)
{
}

void OnBoardingManager::Initialize()
{
    // These two lines must come before the test below, which reads _skipOnBoarding and
    // dereferences _completeOnboardingContainer.
    ParseRemoteConfig();
    _completeOnboardingContainer = &_saving.GetPackage<bool>(OnBoardingCompleted, false);
    if (_skipOnBoarding || CheckFinishOnboarding()) {
        _tasks.Start(SkipOnBoarding());
        return;
    }
    _cts = engine::CancellationSource();
    _childData.Start([this] { _tasks.Start(StartQuiz()); });
}

void OnBoardingManager::ParseRemoteConfig()
{
    auto read = [this](const char* key) {
        try {
            return _remoteConfig.GetValue(key).BoolValue();
        } catch (const std::exception&) {
            // A key that can't be read counts as false: the onboarding is not skipped, or that
            // late screen is not shown.
            return false;
        }
    };
    _skipOnBoarding = read("skipOnBoarding");
    _showMicroPermissionScreen = read("showMicroPermissionScreen");
    _showReminderScreen = read("showReminderScreen");
}

bool OnBoardingManager::CheckFinishOnboarding()
{
    // A finished quiz is enough to skip ahead, even if the app closed before the late screens,
    // because those have flags of their own.
    bool quizCompleted = _saving.GetPackage<bool>(QuizManager::QuizCompleted, false).Item;
    return _completeOnboardingContainer->Item || quizCompleted;
}

engine::Task<> OnBoardingManager::StartQuiz()
{
    _quiz.StartQuiz(_cts);
    // Cancelling the source handed to the quiz is what ends this wait and lets the late screens
    // start.
    co_await engine::WaitUntil([cts = _cts] { return cts.Cancelled(); });
    co_await ShowLateScreens();
    FinishOnboarding();
}

engine::Task<> OnBoardingManager::SkipOnBoarding()
{
    co_await ShowLateScreens();
    FinishOnboarding();
}

template <typename Screen> engine::Task<> OnBoardingManager::LateStep(const char* flag, bool show, const char* questionId)
{
    // A step that is switched off or already done pushes no screen but is still reported.
    if (!show || _saving.GetPackage<bool>(flag, false).Item) {
        _services.StepCompleted(questionId, "not_shown");
        co_return;
    }
    auto status = _services.navigator.Push<Screen>().GetPermissionStatus();
    co_await status;
}

engine::Task<> OnBoardingManager::ShowLateScreens()
{
    co_await LateStep<MicrophoneAccessScreen>(MicrophoneAccessScreen::CompleteMicrophoneAccess, _showMicroPermissionScreen, "Microphone");
    co_await LateStep<ReminderScreen>(ReminderScreen::ShowedReminderScreen, _showReminderScreen, "Reminder");
}

void OnBoardingManager::FinishOnboarding()
{
    _completeOnboardingContainer->Item = true;
    _services.signals.Fire(flow::OnBoardingCompleteSignal{});
}

} // namespace mibble::onboarding
