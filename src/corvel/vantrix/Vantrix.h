// The experiment and remote-parameter client: downloads the configuration document, keeps the last one, and on
// activation selects every parameter's value for this install and reports new experiment variants.
#pragma once
#include "corvel/core/Corvel.h"
#include "corvel/vantrix/VantrixApi.h"
#include "corvel/vantrix/VantrixConfig.h"
#include "corvel/vantrix/VantrixStorage.h"

#include <memory>
#include <string>

namespace mibble::corvel {

class Vantrix {
public:
    // With no address no request is ever made: the client works from its cache.
    Vantrix(Corvel& corvel, std::string experimentUrl);

    // Needs the SDK entry initialised; otherwise logs and leaves the client without API and storage.
    void Initialize();
    // The document, downloaded when the cache is older than `cacheDuration` seconds (or unreadable, or from the
    // future). Throws std::runtime_error "Config cache is empty" when there is neither.
    engine::Task<engine::json::Value> FetchConfig(int cacheDuration);
    engine::Task<VantrixConfig> Activate();

    VantrixStorage& Storage() { return _storage; }

private:
    engine::json::Value CachedDocument() const;
    bool IsFresh(int cacheDuration) const;

    Corvel& _corvel;
    std::string _experimentUrl;
    VantrixStorage _storage;
    std::unique_ptr<VantrixApi> _api;
};

} // namespace mibble::corvel
