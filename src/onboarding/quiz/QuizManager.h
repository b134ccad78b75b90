// Runs the parent quiz on the quiz screen: the remote yes-or-no questions, the last page (where the parent heard
// of the app) and the processing texts. Every answer goes to the profile's quiz book; the position is saved after
// every move; at the end " QuizCompleted" is set and the sequence's cancellation source is cancelled.
#pragma once
#include "engine/di/Container.h"
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "onboarding/quiz/QuizDataSaver.h"
#include "onboarding/quiz/QuizTypes.h"
#include "onboarding/screens/OnBoardingServices.h"
#include "services/remote_config/IRemoteConfigService.h"

#include <optional>

namespace mibble::onboarding {

class QuizScreen;
class QuizProcessingScreen;

class QuizManager : public engine::Disposable {
public:
    static constexpr const char* Key = "quizQuestionCategorySet";
    static constexpr const char* QuizCompleted = " QuizCompleted";
    static constexpr double ProcessingTime = 1.0;

    QuizManager(OnBoardingServices services, services::remote_config::IRemoteConfigService& remoteConfig, const QuizContainer& container,
        QuizDataSaver& saver, services::saving::ISavingService& saving);

    void StartQuiz(engine::CancellationSource cts);
    // The debug tool's skip: ends the quiz where it stands; during the processing texts it stops them.
    void SkipQuiz();
    void Dispose() override;

    int CurrentIndex() const { return _currentIndex; }

private:
    std::vector<QuizQuestionCategoryItem> ReadQuestions();
    std::string GetQuestion() const;
    QuizLook GetLable(QuizLableType type) const;
    void UpdateQuizScreen(QuizScreenSegmentMoveType type);
    void ShowFromScreen(bool showAnimation);
    void MoveToNextQuestion(QuizAnswerType type);
    void MoveToPrevQuestion();
    void OnFromButtonClick(QuizFromType type);
    void SaveQuizData(QuizAnswerType type, int pageNumber);
    engine::Task<> StartProcessing();
    void Finish();
    std::string QuestionId(int pageNumber) const;
    int QuestionCount() const { return static_cast<int>(_questions.size()); }

    OnBoardingServices _services;
    services::remote_config::IRemoteConfigService& _remoteConfig;
    const QuizContainer& _container;
    QuizDataSaver& _saver;
    services::saving::ISavingService& _saving;
    std::vector<QuizQuestionCategoryItem> _questions;
    int _currentIndex = 0;
    int _quizQuestionNumber = 1;
    std::string _childName;
    std::optional<QuizLableType> _currentType;
    engine::Weak<QuizScreen> _quizScreen;
    engine::Weak<QuizProcessingScreen> _processingScreen;
    std::optional<engine::CancellationSource> _cts;
    std::vector<engine::Subscription> _screenEvents;
    engine::TaskScope _tasks;
};

} // namespace mibble::onboarding
