/*
 * Stores quiz answers by category and turns them into percentages. Parsing supplies the
 * multipliers and the categories, and loading copies the saved answers into memory. New answers go
 * into that copy, which is then written back whole to the save package. Scoring reads only the
 * memory copy, so loading must come before answers are added or scored.
 */
#include "services/profile/QuizProcessor.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mibble::services::profile {

using namespace std::chrono;

QuizProcessor::QuizProcessor(saving::ISavingService& savingService, QuizRemoteConfig remoteConfigService)
    : _savingService(savingService)
    , _remoteConfigService(std::move(remoteConfigService))
{
}

void QuizProcessor::ParseRemoteConfig()
{
    try {
        auto config = engine::json::Parse(_remoteConfigService.configText());
        if (!config.is_object() || !config.contains("quizResultSectionData"))
            throw engine::json::JsonError("quizResultSectionData", "missing");
        _section = engine::json::FromJson<QuizResultSectionData>(config["quizResultSectionData"]);
        // Assigned only after the whole section has been read. If that fails before any success,
        // both stay 0, and answered categories then score 0 against an expected 30.
        _expectedResultMultiplier = _section.expectedResultMultiplier;
        _userAnswerMultiplier = _section.userAnswerMultiplier;
    } catch (const std::exception& error) {
        engine::Log::Warning("the quiz result section does not read: {}", error.what());
        _section = {};
    }
    // Read separately from the section above, so a failure in one leaves the other usable.
    try {
        _categories
            = engine::json::FromText<std::vector<QuizQuestionCategoryItem>>(_remoteConfigService.valueText("quizQuestionCategorySet"));
    } catch (const std::exception& error) {
        engine::Log::Warning("the quiz categories do not read: {}", error.what());
        _categories.clear();
    }
}

void QuizProcessor::Load() { _answers = _savingService.GetPackage<AnswerSet>(QuizAnswersKey, {}).Item; }

void QuizProcessor::ProcessQuizAnswer(const std::string& category, const QuizAnswerData& answerData)
{
    // Questions are matched by their text across all categories, so the first answer stands and a
    // repeat changes neither memory nor the package.
    for (const auto& [name, answers] : _answers)
        if (std::any_of(answers.begin(), answers.end(), [&](const QuizAnswerData& a) { return a.question == answerData.question; }))
            return;
    // A new category gets its list together with its first answer, so a list made here is never
    // empty, which the division in CurrentAnswers relies on.
    _answers[category].push_back(answerData);
    _savingService.GetPackage<AnswerSet>(QuizAnswersKey, {}).Item = _answers;
}

std::map<std::string, int> QuizProcessor::CurrentAnswers(std::map<std::string, int>& expectedResult) const
{
    expectedResult.clear();
    std::map<std::string, int> result;
    // With no answers at all, the configured categories appear with 0 against 30. After the first
    // answer, only answered categories are listed.
    if (_answers.empty()) {
        for (const auto& item : _categories) {
            expectedResult[item.Category] = 30;
            result[item.Category] = 0;
        }
        return result;
    }
    for (const auto& [category, answers] : _answers) {
        auto correct = std::count_if(answers.begin(), answers.end(), [](const QuizAnswerData& a) { return a.correctAnswer; });
        // With 3 of 4 correct and a multiplier of 0.5, this gives 37.5, stored as 37 because the
        // cast drops the fraction.
        float user = _userAnswerMultiplier * (static_cast<float>(correct) / static_cast<float>(answers.size()) * 100.0f);
        result[category] = static_cast<int>(user);
        // Starts from the unrounded score: 37.5 with a multiplier of 2 gives 75, not 74. A product
        // of 150 is cut to 100, and one of 12 is raised to 30 below.
        int expected = std::min(static_cast<int>(_expectedResultMultiplier * user), 100);
        expectedResult[category] = std::max(expected, 30);
    }
    return result;
}

std::string QuizProcessor::GetExpectedResultMonth(local_days today, int month)
{
    static constexpr std::array<const char*, 12> kMonths { "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    year_month_day date(today);
    // Adding to a year and month carries over the year's end, so November plus 3 is February.
    // Leaving the day out means 31 January plus 1 is simply February. Months count from 1, hence
    // the index minus 1.
    auto moved = year_month(date.year(), date.month()) + months(month);
    return kMonths[static_cast<unsigned>(moved.month()) - 1];
}

} // namespace mibble::services::profile
