/*
 * Bundles the services an onboarding screen works with and wraps the calls made through them: step
 * events for analytics, the ended signal and the guarded pop. ResolveServices fills the bundle
 * with references, so the container's services must outlive every copy of it.
 */
#include "onboarding/screens/OnBoardingServices.h"

#include "engine/di/SignalBus.h"
#include "minigame/model/StageEndedSignal.h"
#include "engine/di/Container.h"
#include "navigation/stack/StackNavigator.h"
#include "services/profile/IProfileService.h"
#include "services/timers/LocalClock.h"

namespace mibble::onboarding {

OnBoardingServices ResolveServices(engine::Container& container, const char* asker)
{
    // Braces fill the struct in the order of its fields: navigator, analytics, profile, signals.
    // Only the navigator is looked up by a name.
    return {container.Resolve<navigation::StackNavigator>(kOnBoardingStackNavigator, asker),
        container.Resolve<analytics::IAnalyticsService>({}, asker), container.Resolve<services::profile::IProfileService>({}, asker),
        container.Resolve<engine::SignalBus>({}, asker)};
}

std::chrono::local_seconds LocalNow(engine::Container& container)
{
    return container.Resolve<services::timers::LocalClock>({}, "onboarding").now();
}

void OnBoardingServices::StepStarted(const std::string& questionId) const
{
    analytics.TrackEvent("onboarding", "step_started", corvel::Params{{"question_id", questionId}});
}

void OnBoardingServices::StepCompleted(const std::string& questionId, corvel::PlainValue selectedOpinion, const char* optionKey) const
{
    corvel::Params parameters{{"question_id", questionId}};
    // The caller picks the key, so the answer is added apart from the fixed question_id.
    parameters.Set(optionKey, std::move(selectedOpinion));
    analytics.TrackEvent("onboarding", "step_completed", parameters);
}

void OnBoardingServices::PopIfTop(const navigation::StackScreen& screen) const
{
    if (navigator.Current() == &screen)
        navigator.Pop();
}

void OnBoardingServices::Ended(const std::string& screenName) const { signals.Fire(minigame::StageEndedSignal{screenName}); }

} // namespace mibble::onboarding
