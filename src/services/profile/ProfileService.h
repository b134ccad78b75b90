// Keeps the child's profile in one save package and forwards the parent quiz to its processor.
#pragma once
#include "services/profile/IProfileService.h"
#include "services/profile/QuizProcessor.h"
#include "services/saving/ISavingService.h"

#include <chrono>
#include <functional>
#include <memory>

namespace mibble::services::profile {

// Reads and writes go through one map pointer, which starts at a private map and moves to the
// saved one in Bootstrap. The saving service is held by reference and must outlive this object.
class ProfileService final : public IProfileService {
public:
    static constexpr const char* UerProfileKey = "USER_PROFILE_KEY";
    static constexpr const char* UerProfileDataPlaceholder = "-";
    using ProfileData = std::map<ProfileDataType, std::string>;

    ProfileService(
        QuizRemoteConfig remoteConfigService, saving::ISavingService& savingService, std::function<std::chrono::local_seconds()> localNow);

    void Bootstrap() override;
    std::string GetProfileData(ProfileDataType type) override;
    void UpdateProfileData(ProfileDataType type, const std::string& value) override;
    void ProcessQuizCorrectAnswer(const std::string& category, const QuizAnswerData& answerData) override;
    std::map<std::string, int> QuizResults(std::map<std::string, int>& expectedResult) override;
    std::string GetExpectedResultMonth(int month) override;

private:
    // Asks the saving service afresh on each call, which lets an update notice that the package is
    // no longer the one the map pointer refers to.
    saving::ISaveContainer<ProfileData>& Package();
    // Throws std::logic_error until Bootstrap has created the processor, so quiz calls fail
    // clearly instead of following a null pointer.
    QuizProcessor& Quiz();

    QuizRemoteConfig _remoteConfigService;
    saving::ISavingService& _savingService;
    std::function<std::chrono::local_seconds()> _localNow;
    // Gives the map pointer a valid target from construction on, so a field can be read before
    // Bootstrap and yields the placeholder if unset.
    ProfileData _beforeBootstrap;
    // After Bootstrap, the very map the save package holds.
    ProfileData* _profileDataSet = &_beforeBootstrap;
    std::unique_ptr<QuizProcessor> _quizProcessor;
};

} // namespace mibble::services::profile
