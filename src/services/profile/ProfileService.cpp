/*
 * Serves profile fields from a map inside a save package and passes quiz calls on to a processor.
 * Bootstrap points the service at the live package map, then creates the processor, reads its
 * configuration and loads the stored answers. Edits change that map in place, so the next save
 * picks them up without a separate store step.
 */
#include "services/profile/ProfileService.h"

#include <stdexcept>

namespace mibble::services::profile {

ProfileService::ProfileService(
    QuizRemoteConfig remoteConfigService, saving::ISavingService& savingService, std::function<std::chrono::local_seconds()> localNow)
    : _remoteConfigService(std::move(remoteConfigService))
    , _savingService(savingService)
    , _localNow(std::move(localNow))
{
}

saving::ISaveContainer<ProfileService::ProfileData>& ProfileService::Package()
{
    // The initial map applies only when the key has no usable package. A new profile therefore has
    // the name "Child", and its other fields read as the placeholder.
    return _savingService.GetPackage<ProfileData>(UerProfileKey, { { ProfileDataType::Name, "Child" } });
}

void ProfileService::Bootstrap()
{
    _profileDataSet = &Package().Item;
    _quizProcessor = std::make_unique<QuizProcessor>(_savingService, _remoteConfigService);
    _quizProcessor->ParseRemoteConfig();
    _quizProcessor->Load();
}

std::string ProfileService::GetProfileData(ProfileDataType type)
{
    auto it = _profileDataSet->find(type);
    return it == _profileDataSet->end() ? UerProfileDataPlaceholder : it->second;
}

void ProfileService::UpdateProfileData(ProfileDataType type, const std::string& value)
{
    (*_profileDataSet)[type] = value;
    auto& package = Package();
    // The addresses differ before Bootstrap, or after the saving service has replaced the package
    // with another object. Then the whole map is copied over; otherwise the write above has
    // already changed the package.
    if (&package.Item != _profileDataSet)
        package.Item = *_profileDataSet;
}

QuizProcessor& ProfileService::Quiz()
{
    if (!_quizProcessor)
        throw std::logic_error("the quiz is used before the profile service has bootstrapped");
    return *_quizProcessor;
}

void ProfileService::ProcessQuizCorrectAnswer(const std::string& category, const QuizAnswerData& answerData)
{
    Quiz().ProcessQuizAnswer(category, answerData);
}

std::map<std::string, int> ProfileService::QuizResults(std::map<std::string, int>& expectedResult)
{
    return Quiz().CurrentAnswers(expectedResult);
}

std::string ProfileService::GetExpectedResultMonth(int month)
{
    // Flooring drops the time of day, so 23:59 on 31 January still counts as 31 January. The
    // calculation needs no processor and works before Bootstrap.
    return QuizProcessor::GetExpectedResultMonth(std::chrono::floor<std::chrono::days>(_localNow()), month);
}

} // namespace mibble::services::profile
