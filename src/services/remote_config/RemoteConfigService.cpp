/*
 * Starts the experiment client, then answers each key from its configuration or, failing that,
 * from the packaged defaults. Readiness means that the attempt has ended, not that it succeeded.
 */
#include "services/remote_config/RemoteConfigService.h"

#include "corvel/vantrix/Vantrix.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::services::remote_config {

engine::Task<> RemoteConfigService::InitializationAwaiter()
{
    co_await engine::WaitUntil([this] { return _isReady; });
}

engine::Task<> RemoteConfigService::Bootstrap()
{
    try {
        _vantrix.Initialize();
        co_await _vantrix.FetchConfig(3600);
        // Filled only if all three client steps succeed; otherwise it stays empty and reads go to
        // the defaults.
        _vantrixConfig.emplace(co_await _vantrix.Activate());
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
    }
    // Set after a failure too, or waiters would never resume and GetValue would keep throwing.
    _isReady = true;
}

ParameterVariant RemoteConfigService::GetValue(const std::string& key)
{
    if (!_isReady)
        throw std::logic_error("You have to bootstrap RemoteConfig first");
    if (_vantrixConfig && _vantrixConfig->HasValue(key))
        return _vantrixConfig->GetValue(key);
    try {
        auto text = _defaults.TextOf(key);
        // A key missing from the defaults as well yields a null value, not an exception.
        return ParameterVariant(text ? engine::json::Value(*text) : engine::json::Value());
    } catch (const std::exception&) {
        return ParameterVariant(engine::json::Value(0));
    }
}

} // namespace mibble::services::remote_config
