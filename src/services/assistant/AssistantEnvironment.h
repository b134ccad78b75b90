// What the assistant needs from the rest of the app, handed in by whoever composes it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace mibble::engine {
class Subscription;
}

namespace mibble::services::assistant {

// Where the assistant lives. With no address, no request leaves the device.
struct AssistantEndpoint {
    std::string url;
    std::string apiKey;
};

struct AssistantDevice {
    // Two-letter code of the current language, such as "en".
    std::string languageIso = "en";
    // Display name of the current culture, such as "English (United States)".
    std::string cultureName = "English (United States)";
    // The country of the geo lookup; "" when it gave none.
    std::function<std::string()> country;
};

using AnalyticsValue = std::variant<std::string, std::int64_t>;

struct AssistantHooks {
    // The remote-configuration text under a key; "" when there is none.
    std::function<std::string(const std::string& key)> remoteValue;
    std::function<void(const std::string& category, const std::string& action, const std::map<std::string, AnalyticsValue>& parameters)> trackEvent;
    std::function<void(const std::string& name, std::int64_t value)> setUserProperty;
    // Calls the handler on every change of network status until the subscription dies.
    std::function<engine::Subscription(std::function<void()> handler)> onNetworkStatusChange;
};

} // namespace mibble::services::assistant
