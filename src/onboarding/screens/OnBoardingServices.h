// What every onboarding screen is handed: the onboarding's stack, analytics, the profile and the signal bus.
#pragma once
#include "analytics/service/IAnalyticsService.h"
#include "corvel/core/PlainValue.h"

#include <string>

#include <chrono>

namespace mibble::engine {
class Container;
class SignalBus;
} // namespace mibble::engine
namespace mibble::navigation {
class StackNavigator;
class StackScreen;
} // namespace mibble::navigation
namespace mibble::services::profile {
class IProfileService;
}

namespace mibble::onboarding {

inline constexpr const char* kOnBoardingStackNavigator = "OnBoardingStackNavigator";

struct OnBoardingServices {
    navigation::StackNavigator& navigator;
    analytics::IAnalyticsService& analytics;
    services::profile::IProfileService& profile;
    engine::SignalBus& signals;

    void StepStarted(const std::string& questionId) const;
    void StepCompleted(const std::string& questionId, corvel::PlainValue selectedOpinion, const char* optionKey = "selected_opinion") const;
    // Pops `screen` when it is the one on top, so a late close never takes another screen with it.
    void PopIfTop(const navigation::StackScreen& screen) const;
    // Tells whoever follows the way through the app that a screen has ended.
    void Ended(const std::string& screenName) const;
};

// The onboarding's services as the scene's container holds them.
OnBoardingServices ResolveServices(engine::Container& container, const char* asker);
// The device's wall-clock time now.
std::chrono::local_seconds LocalNow(engine::Container& container);

} // namespace mibble::onboarding
