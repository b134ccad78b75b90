/*
 * Runs the quiz as a row of pages: the questions from remote config, then a page asking where the
 * parent heard of the app, then timed processing texts. _currentIndex is the saved position and
 * _quizQuestionNumber the page number sent to analytics, and both move together. Screen events
 * move the position, save it and redraw the same quiz screen. Every ending goes through Finish,
 * which marks the quiz as completed, removes its screens and cancels the source given to
 * StartQuiz.
 */
#include "onboarding/quiz/QuizManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "navigation/stack/StackNavigator.h"
#include "onboarding/look/NameText.h"
#include "onboarding/quiz/QuizProcessingScreen.h"
#include "onboarding/quiz/QuizScreen.h"
#include "onboarding/screens/QuestionnaireScreens.h"
#include "services/profile/IProfileService.h"

#include <algorithm>
#include <cctype>

namespace mibble::onboarding {

using services::profile::AnswerTypeConverter;
using services::profile::ProfileDataType;
using services::profile::QuizAnswerData;

QuizManager::QuizManager(OnBoardingServices services, services::remote_config::IRemoteConfigService& remoteConfig,
    const QuizContainer& container, QuizDataSaver& saver, services::saving::ISavingService& saving)
    : _services(services)
    , _remoteConfig(remoteConfig)
    , _container(container)
    , _saver(saver)
    , _saving(saving)
{
}

std::vector<QuizQuestionCategoryItem> QuizManager::ReadQuestions()
{
    // A config text that does not parse gives an empty list and a warning, so a bad value cannot
    // stop the onboarding with an exception.
    try {
        return engine::json::FromText<std::vector<QuizQuestionCategoryItem>>(_remoteConfig.GetValue(Key).StringValue());
    } catch (const std::exception& error) {
        engine::Log::Warning("the quiz questions do not read, so the quiz has none: {}", error.what());
        return {};
    }
}

std::string QuizManager::QuestionId(int pageNumber) const { return "Quiz_question_" + std::to_string(pageNumber); }

void QuizManager::StartQuiz(engine::CancellationSource cts)
{
    // Also marks the quiz as running: until it is set, and again after Finish resets it, the
    // "from" buttons and the skip do nothing.
    _cts = cts;
    _currentIndex = _saver.GetLastIndex();
    _questions = ReadQuestions();
    // With 5 questions, 0 to 4 are questions and 5 is the "from" page, so 6 or more, or a negative
    // value, finishes without showing a screen.
    if (_currentIndex >= QuestionCount() + 1 || _currentIndex < 0) {
        Finish();
        return;
    }
    _childName = ShownName(_services.profile.GetProfileData(ProfileDataType::Name));
    auto& screen = _services.navigator.Push<QuizScreen>();
    _quizScreen = &screen;
    // Pages count from 1 while the index counts from 0, so resuming at index 2 reports
    // Quiz_question_3.
    _quizQuestionNumber = _currentIndex + 1;
    _screenEvents.push_back(screen.OnButtonClickEvent([this](QuizAnswerType type) { MoveToNextQuestion(type); }));
    _screenEvents.push_back(screen.OnBackButtonClickEvent([this] { MoveToPrevQuestion(); }));
    _screenEvents.push_back(screen.OnFromButtonClickEvent([this](QuizFromType type) { OnFromButtonClick(type); }));
    if (_currentIndex < QuestionCount())
        UpdateQuizScreen(QuizScreenSegmentMoveType::None);
    else
        ShowFromScreen(false);
}

std::string QuizManager::GetQuestion() const
{
    return WithName(_questions.at(static_cast<std::size_t>(_currentIndex)).Question, _childName);
}

QuizLook QuizManager::GetLable(QuizLableType type) const
{
    auto& items = _container.QuizLableItems;
    auto found = std::find_if(items.begin(), items.end(), [type](const QuizLableItem& item) { return item.Type == type; });
    // A missing label is a mistake in the container and not in the remote data, so it throws.
    if (found == items.end())
        throw std::logic_error("the quiz has no label for " + std::string(engine::json::EnumName(type)));
    std::string text(engine::json::EnumName(type));
    // The character passes through unsigned char because std::toupper is undefined for negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return {found->Sprite, found->Tint, text};
}

void QuizManager::UpdateQuizScreen(QuizScreenSegmentMoveType type)
{
    _services.StepStarted(QuestionId(_quizQuestionNumber));
    const auto& question = _questions.at(static_cast<std::size_t>(_currentIndex));
    // A type outside the question labels reads as the introduction rather than stopping the quiz.
    bool known = question.Type >= 0 && question.Type < static_cast<int>(QuizLableType::From);
    auto lableType = known ? static_cast<QuizLableType>(question.Type) : QuizLableType::Introductory;
    // Compared before _currentType is overwritten, otherwise it would never report a change.
    bool changeType = _currentType != lableType;
    _currentType = lableType;
    // Progress counts the questions already behind: index 2 of 5 gives 0.4. Callers come here only
    // with an index below the count, so the division never meets zero. The third argument is false
    // on the first question, where MoveToPrevQuestion has nowhere to go.
    if (auto* screen = _quizScreen.Get())
        screen->SetScreen(GetLable(lableType), GetQuestion(), _currentIndex != 0,
            static_cast<float>(_currentIndex) / static_cast<float>(QuestionCount()), type, changeType);
}

void QuizManager::ShowFromScreen(bool showAnimation)
{
    _services.StepStarted(QuestionId(_quizQuestionNumber));
    _currentType = QuizLableType::From;
    if (auto* screen = _quizScreen.Get())
        screen->SetFromButtons(GetLable(QuizLableType::From), _container.ProcessingQuestion, showAnimation);
}

void QuizManager::MoveToNextQuestion(QuizAnswerType type)
{
    // On the "from" page the index equals the count, so there is no question to answer.
    if (_currentIndex >= QuestionCount())
        return;
    const auto& question = _questions.at(static_cast<std::size_t>(_currentIndex));
    // Must come before the index moves, since GetQuestion reads the current one.
    _services.profile.ProcessQuizCorrectAnswer(question.Category, QuizAnswerData{GetQuestion(), AnswerTypeConverter::AnswerCompare(type, question.CorrectAnswer)});
    ++_currentIndex;
    // Saves the new position but reports the page just answered: the first answer is stored under
    // index 1 and sent as Quiz_question_1. That is why the page number moves only afterwards.
    SaveQuizData(type, _quizQuestionNumber);
    ++_quizQuestionNumber;
    if (_currentIndex > QuestionCount() - 1)
        ShowFromScreen(true);
    else
        UpdateQuizScreen(QuizScreenSegmentMoveType::Right);
}

void QuizManager::MoveToPrevQuestion()
{
    // Works from the "from" page too: with 5 questions it goes from 5 to 4, the last question.
    if (_currentIndex <= 0)
        return;
    --_currentIndex;
    SaveQuizData(QuizAnswerType::Back, _quizQuestionNumber);
    --_quizQuestionNumber;
    UpdateQuizScreen(QuizScreenSegmentMoveType::Left);
}

void QuizManager::SaveQuizData(QuizAnswerType type, int pageNumber)
{
    _saver.Save(_currentIndex, type);
    _services.StepCompleted(QuestionId(pageNumber), std::string(engine::json::EnumName(type)), "selected_Option");
}

void QuizManager::OnFromButtonClick(QuizFromType type)
{
    // The processing screen is set by the first tap, so a second one cannot start the texts again.
    if (!_cts || _processingScreen)
        return;
    _services.StepCompleted(QuestionId(_quizQuestionNumber), std::string(engine::json::EnumName(type)), "selected_Option");
    ++_quizQuestionNumber;
    _screenEvents.clear();
    if (auto* screen = _quizScreen.Get()) {
        _services.PopIfTop(*screen);
        _services.Ended("QuizScreen");
    }
    // Started in _tasks so that SkipQuiz and Dispose can stop it between two texts.
    _tasks.Start(StartProcessing());
}

engine::Task<> QuizManager::StartProcessing()
{
    auto& screen = _services.navigator.Push<QuizProcessingScreen>();
    _processingScreen = &screen;
    for (const auto& text : _container.ProcessingTexts) {
        // Looked up again after each wait, because the screen may have gone in the meantime. The
        // remaining waits still run, so the quiz finishes either way.
        if (auto* shown = _processingScreen.Get())
            shown->SetScreen(WithName(text, _childName));
        co_await engine::Delay(ProcessingTime);
    }
    Finish();
}

// Reached from a finished position, from the end of the processing texts and from the skip, so
// either screen may be missing.
void QuizManager::Finish()
{
    _saving.GetPackage<bool>(QuizCompleted, false).Item = true;
    _screenEvents.clear();
    if (auto* processing = _processingScreen.Get()) {
        _services.PopIfTop(*processing);
        _services.Ended("QuizProcessingScreen");
    }
    if (auto* quiz = _quizScreen.Get()) {
        _services.PopIfTop(*quiz);
        _services.Ended("QuizScreen");
    }
    _processingScreen = nullptr;
    _quizScreen = nullptr;
    // Cancelling tells whoever holds the source that the quiz is over, so it comes after the
    // saving and the popping.
    if (_cts)
        _cts->Cancel();
    _cts.reset();
}

void QuizManager::SkipQuiz()
{
    if (!_cts)
        return;
    // Stops the processing texts too, so the quiz cannot finish a second time behind the skip.
    _tasks.CancelAll();
    Finish();
}

// Drops the listeners and tasks without marking the quiz as completed, so the saved position still
// lets it resume.
void QuizManager::Dispose()
{
    _screenEvents.clear();
    _tasks.CancelAll();
}

} // namespace mibble::onboarding
