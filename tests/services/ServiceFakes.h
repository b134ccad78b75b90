// A running engine on a virtual clock, and remote configuration and analytics that a test sets up and reads.
#pragma once
#include "engine/app/Engine.h"
#include "engine/tasks/CompletionSource.h"
#include "platform/clock/Clocks.h"
#include "analytics/service/IAnalyticsService.h"
#include "services/remote_config/IRemoteConfigService.h"

#include <map>
#include <string>
#include <vector>

namespace mibble::fixtures {

struct RunningEngine {
    platform::VirtualClock clock { std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)) };
    engine::Engine engine { clock, nullptr, nullptr };

    // Moves the clock before each frame, so code that runs in the frame sees the new time. Whole
    // frames are run until the time is covered: Step(1) gives four frames of 0.25 s, and Step(0.1)
    // still advances by a full 0.25 s.
    void Step(double seconds, double frame = 0.25)
    {
        for (double t = 0; t < seconds; t += frame) {
            clock.Sleep(frame);
            engine.Frame(frame);
        }
    }
};

class FakeRemoteConfig : public services::remote_config::IRemoteConfigService {
public:
    // Stays pending until the test sets a result on ready. The values can be read before that, so
    // a test can tell waiting code from code that reads too early.
    engine::Task<> InitializationAwaiter() override { co_await ready; }
    engine::Task<> Bootstrap() override { co_return; }
    services::remote_config::ParameterVariant GetValue(const std::string& key) override
    {
        // The lookup inserts an empty string for a missing key, so HasValue answers true for that
        // key afterwards.
        return services::remote_config::ParameterVariant(engine::json::Value(values[key]));
    }
    bool HasValue(const std::string& key) const override { return values.contains(key); }
    using IRemoteConfigService::GetValue;
    engine::CompletionSource<> ready;
    std::map<std::string, std::string> values;
};

// Writes "category/action" into a log that the test may share with other fakes, to see the order of things.
class FakeAnalytics : public analytics::IAnalyticsService {
public:
    explicit FakeAnalytics(std::vector<std::string>& log)
        : _log(log)
    {
    }
    engine::Task<> Bootstrap(bool) override { co_return; }
    void TrackEvent(const std::string& category, const std::string& action, std::optional<corvel::Params>, std::optional<corvel::Params>) override
    {
        // Only the names are kept; parameters are dropped.
        _log.push_back(category + "/" + action);
    }
    void SetUserProperty(const std::string&, const corvel::PlainValue&) override {}
    void SetUserId(const std::string&) override {}
    engine::Task<std::string> GetHostedAppInstanceId() override { co_return std::string(); }

private:
    // Held by reference, so the log must be declared before this fake and outlive it.
    std::vector<std::string>& _log;
};

} // namespace mibble::fixtures
