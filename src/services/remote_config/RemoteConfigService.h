// Brings up the experiment client once at start-up and answers reads by key, falling back to the defaults.
#pragma once
#include "corvel/vantrix/VantrixConfig.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/remote_config/RemoteConfigDefaults.h"

#include <optional>

namespace mibble::corvel {
class Vantrix;
}

namespace mibble::services::remote_config {

class RemoteConfigService final : public IRemoteConfigService {
public:
    RemoteConfigService(corvel::Vantrix& vantrix, RemoteConfigDefaults& defaults) : _vantrix(vantrix), _defaults(defaults) {}

    engine::Task<> InitializationAwaiter() override;
    // Never fails: an experiment client that cannot start leaves every key to the defaults.
    engine::Task<> Bootstrap() override;
    ParameterVariant GetValue(const std::string& key) override;
    bool HasValue(const std::string& key) const override { return _vantrixConfig && _vantrixConfig->HasValue(key); }
    using IRemoteConfigService::GetValue;

private:
    corvel::Vantrix& _vantrix;
    RemoteConfigDefaults& _defaults;
    std::optional<corvel::VantrixConfig> _vantrixConfig;
    bool _isReady = false;
};

} // namespace mibble::services::remote_config
