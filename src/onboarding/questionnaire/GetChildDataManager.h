// Walks the parent through the questionnaire about the child: the start screen, then name, gender, birthday,
// topics, words and the closing screen. The position is saved after every move, so a closed app resumes on the
// same screen; skips and backs follow the table of routes (skipping the name leaves out gender and birthday, "set
// up later" takes the short route without progress).
#pragma once
#include "analytics/service/IAnalyticsService.h"
#include "engine/core/Weak.h"
#include "engine/tasks/Task.h"
#include "onboarding/questionnaire/ChildDataDisplayer.h"
#include "onboarding/questionnaire/OnBoardingTypes.h"
#include "services/saving/ISavingService.h"
#include "engine/di/SignalBus.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mibble::onboarding {

class InfoOnBoardingScreen;

class GetChildDataManager {
public:
    static constexpr const char* InfoScreenSavingIndex = "InfoScreenSavingIndex";
    static constexpr const char* SkipSaving = "SkipSaving";
    static constexpr const char* SkipName = "SkipName";
    static constexpr std::array<OnBoardingScreenType, 6> kQueue{OnBoardingScreenType::InputName, OnBoardingScreenType::InputGender,
        OnBoardingScreenType::InputBirthday, OnBoardingScreenType::InputTopics, OnBoardingScreenType::InputWords,
        OnBoardingScreenType::GettingData};

    GetChildDataManager(services::saving::ISavingService& saving, analytics::IAnalyticsService& analytics, ChildDataDisplayer& displayer);

    // Starts or resumes; `finishAction` runs once, when the questionnaire is done.
    void Start(std::function<void()> finishAction);
    // The debug tool's skip: ends the questionnaire now. Once it has finished, it does nothing.
    void SkipOnBoardingScreen();


private:
    void HandleStartButton();
    void HandleSetupLater();
    engine::Task<> SetupLater();
    engine::Task<> HandleNextScreen();
    void RunLoop();
    OnBoardingScreen* SelectScreen(OnBoardingScreenType type);
    static int GetIndexScreen(OnBoardingScreenType type);
    bool CheckFinishState() const;
    void FinishState();
    void LoadCompleteScreenIndex();
    void SetIndex(int index) { _index->Item = index; }

    services::saving::ISavingService& _saving;
    analytics::IAnalyticsService& _analytics;
    ChildDataDisplayer& _displayer;
    std::function<void()> _finishAction;
    engine::Weak<InfoOnBoardingScreen> _startScreen;
    engine::Subscription _continue, _maybeLater;
    services::saving::ISaveContainer<int>* _index = nullptr;
    services::saving::ISaveContainer<bool>* _skipSaving = nullptr;
    services::saving::ISaveContainer<bool>* _skipName = nullptr;
    bool _finished = false;
    // The screen loop, apart from the rest, so the debug skip can end a loop that waits on a screen.
    engine::TaskScope _loop;
};

} // namespace mibble::onboarding
