// Stand-ins for the two outside analytics services that remember what they were given.
#pragma once
#include "analytics/sdk/AttributionSdk.h"
#include "analytics/sdk/HostedAnalyticsSdk.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mibble::fixtures {

// Keeps the calls in the order they came. Properties are appended, not overwritten, so a name set
// twice shows up twice, while lastParameters holds just the parameters of the latest accepted
// event.
struct RecordingHostedSdk : analytics::IHostedAnalyticsSdk {
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties.emplace_back(name, value); }
    void LogEvent(const std::string& name, const std::vector<analytics::HostedParameter>& parameters) override
    {
        // The check comes before anything is stored, so a refused event leaves neither its name
        // nor its parameters behind.
        if (name == throwOn)
            throw std::runtime_error("refused " + name);
        events.push_back(name);
        lastParameters = parameters;
    }
    engine::Task<std::string> GetAppInstanceId() override
    {
        // Counted before the failure check, so a failed query counts too: one failure and one
        // success make 2.
        ++idQueries;
        if (failIdQuery)
            throw std::runtime_error("no id");
        co_return std::string("instance-1");
    }

    std::string userId;
    std::string throwOn;
    bool failIdQuery = false;
    int idQueries = 0;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> events;
    std::vector<analytics::HostedParameter> lastParameters;
};

// Answers at once like the unconnected back end, or, when silent, never.
struct RecordingAttributionSdk : analytics::NullAttributionSdk {
    void Init(const std::string& devKey, const std::string& appId, Receiver given) override
    {
        // Copied before the next line moves given away; after that move its content can no longer
        // be relied on.
        receiver = given;
        NullAttributionSdk::Init(devKey, appId, std::move(given));
    }
    void Start() override
    {
        // The flag is read when Start is called, so a test has to set it before start-up begins.
        if (!silent)
            NullAttributionSdk::Start();
    }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>&) override { events.push_back(name); }
    bool silent = false;
    Receiver receiver;
    std::vector<std::string> events;
};

} // namespace mibble::fixtures
