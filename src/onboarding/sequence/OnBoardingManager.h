// Runs the first-run onboarding: the questionnaire, the quiz, the microphone and reminder screens, then marks it
// complete and hands over to the menu. A run the app left half-way resumes from the saved flags, so a parent never
// sees a finished stage twice.
#pragma once
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "onboarding/screens/OnBoardingServices.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/saving/ISavingService.h"

namespace mibble::onboarding {

class GetChildDataManager;
class QuizManager;

class OnBoardingManager : public engine::Initializable {
public:
    static constexpr const char* OnBoardingCompleted = "OnBoardingCompleted";

    OnBoardingManager(OnBoardingServices services, services::saving::ISavingService& saving, GetChildDataManager& childData,
        QuizManager& quiz, services::remote_config::IRemoteConfigService& remoteConfig);

    void Initialize() override;

private:
    void ParseRemoteConfig();
    bool CheckFinishOnboarding();
    engine::Task<> StartQuiz();
    engine::Task<> SkipOnBoarding();
    engine::Task<> ShowLateScreens();
    template <typename Screen> engine::Task<> LateStep(const char* flag, bool show, const char* questionId);
    void FinishOnboarding();

    OnBoardingServices _services;
    services::saving::ISavingService& _saving;
    GetChildDataManager& _childData;
    QuizManager& _quiz;
    services::remote_config::IRemoteConfigService& _remoteConfig;
    bool _skipOnBoarding = false;
    bool _showMicroPermissionScreen = false;
    bool _showReminderScreen = false;
    engine::CancellationSource _cts;
    services::saving::ISaveContainer<bool>* _completeOnboardingContainer = nullptr;
    engine::TaskScope _tasks;
};

} // namespace mibble::onboarding
