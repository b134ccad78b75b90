// Receives the attribution service's answer, keeps the last one on the device, and lets start-up wait a bounded
// time for it.
#pragma once
#include "analytics/sdk/AttributionSdk.h"
#include "engine/core/Weak.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Task.h"

namespace mibble::analytics {

class AttributionHandler : public engine::Lifetime {
public:
    static constexpr const char* kAttributionCache = "AF_ATTRIBUTION_CACHE";

    AttributionHandler(IAttributionSdk& sdk, engine::PreferenceStore& store) : _sdk(sdk), _store(store) {}

    // The receiver to hand the service; it goes quiet when this handler dies.
    IAttributionSdk::Receiver MakeReceiver();
    void OnAttributionSuccess(const std::string& text);
    void OnAttributionError(const std::string& error);
    // What is known after the answer, or after about `timeout` seconds of frame time.
    engine::Task<corvel::Params> GetAttribution(float timeout);

private:
    IAttributionSdk& _sdk;
    engine::PreferenceStore& _store;
    corvel::Params _attribution{{"af_status", "NotFetchedByTimeout"}};
    bool _fetched = false;
};

} // namespace mibble::analytics
