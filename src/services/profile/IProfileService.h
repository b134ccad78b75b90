// The child's profile as text fields, and the app's face of the parent quiz.
#pragma once
#include "services/profile/ProfileDataType.h"
#include "services/profile/QuizRecords.h"

#include <map>
#include <string>

namespace mibble::services::profile {

class IProfileService {
public:
    virtual ~IProfileService() = default;
    virtual void Bootstrap() = 0;
    // "-" for a field never set.
    virtual std::string GetProfileData(ProfileDataType type) = 0;
    // Saved with the other packages at the next focus loss.
    virtual void UpdateProfileData(ProfileDataType type, const std::string& value) = 0;
    // The quiz operations need Bootstrap first.
    virtual void ProcessQuizCorrectAnswer(const std::string& category, const QuizAnswerData& answerData) = 0;
    virtual std::map<std::string, int> QuizResults(std::map<std::string, int>& expectedResult) = 0;
    // The English name of the month `month` months from now.
    virtual std::string GetExpectedResultMonth(int month) = 0;
};

} // namespace mibble::services::profile
