// The parent quiz's answer store and scorer: answers by category, kept in a save package, and the child's result
// against the expected one.
#pragma once
#include "services/profile/QuizRecords.h"
#include "services/saving/ISavingService.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mibble::services::profile {

// The remote-configuration texts the quiz reads, as plain functions until that service exists.
struct QuizRemoteConfig {
    // The whole remote configuration as one JSON object.
    std::function<std::string()> configText;
    // The text of one value.
    std::function<std::string(const std::string& key)> valueText;
};

class QuizProcessor {
public:
    static constexpr const char* QuizAnswersKey = "QUIZ_ANSWERS";
    using AnswerSet = std::map<std::string, std::vector<QuizAnswerData>>;

    QuizProcessor(saving::ISavingService& savingService, QuizRemoteConfig remoteConfigService);

    // Bad configuration text leaves empty data and never throws.
    void ParseRemoteConfig();
    void Load();
    // A question already answered, in any category, is ignored.
    void ProcessQuizAnswer(const std::string& category, const QuizAnswerData& answerData);
    // Per category, the child's percentage; `expectedResult` gets the expected one, within 30..100.
    std::map<std::string, int> CurrentAnswers(std::map<std::string, int>& expectedResult) const;
    // The English name of the month `month` months after `today`.
    static std::string GetExpectedResultMonth(std::chrono::local_days today, int month);

private:
    saving::ISavingService& _savingService;
    QuizRemoteConfig _remoteConfigService;
    AnswerSet _answers;
    std::vector<QuizQuestionCategoryItem> _categories;
    QuizResultSectionData _section;
    float _expectedResultMultiplier = 0;
    float _userAnswerMultiplier = 0;
};

} // namespace mibble::services::profile
