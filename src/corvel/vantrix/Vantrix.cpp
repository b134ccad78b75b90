/*
 * Fetches the configuration document and turns it into the values chosen for this install.
 * FetchConfig takes the document from the cache or the service. Activate reads only the cached
 * copy, so a document must have been stored first. Initialize comes before both: it loads the
 * stored variants that Activate may add to and creates the API object that downloads and reports
 * go through.
 */
#include "corvel/vantrix/Vantrix.h"

#include "corvel/vantrix/Conditions.h"
#include "corvel/vantrix/Document.h"
#include "corvel/vantrix/Experiments.h"
#include "engine/core/Log.h"

namespace mibble::corvel {

using engine::json::Value;

Vantrix::Vantrix(Corvel& corvel, std::string experimentUrl)
    : _corvel(corvel), _experimentUrl(std::move(experimentUrl)), _storage(corvel.GetStorage(), corvel.Saves())
{
}

void Vantrix::Initialize()
{
    if (!_corvel.IsInitialized()) {
        engine::Log::Error("Vantrix require CorvelSdk initialization");
        return;
    }
    _storage.Initialize();
    if (!_experimentUrl.empty())
        _api = std::make_unique<VantrixApi>(_corvel.Http(), _experimentUrl, _corvel.Token(), _corvel.GetDeviceProps());
}

Value Vantrix::CachedDocument() const
{
    auto cache = _storage.GetFetchCache();
    if (!cache)
        throw std::runtime_error("Config cache is empty");
    return *cache;
}

// Whole seconds are compared, so with a duration of 60 a document 60.9 seconds old still counts as
// fresh. A negative duration never does, which forces a download.
bool Vantrix::IsFresh(int cacheDuration) const
{
    auto fetched = _storage.GetFetchTime();
    auto now = _corvel.Clock().Now();
    if (!fetched || *fetched > now || !_storage.GetFetchCache())
        return false;
    auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *fetched).count();
    return elapsed <= cacheDuration;
}

engine::Task<Value> Vantrix::FetchConfig(int cacheDuration)
{
    // A fresh cache answers without a request.
    if (IsFresh(cacheDuration))
        co_return CachedDocument();
    if (!_api) {
        engine::Log::Info("no experiment service to ask: the stored configuration is used");
        co_return CachedDocument();
    }
    try {
        auto document = co_await _api->FetchConfig();
        // The document goes in before its time. Stopped between the two, the new document keeps
        // the old time and is merely downloaded again; the other way round, an old document would
        // pass as fresh.
        _storage.SaveFetchCache(document);
        _storage.SaveFetchTime(_corvel.Clock().Now());
        co_return document;
    } catch (const std::exception& error) {
        engine::Log::Error("configuration download failed: {}", error.what());
    }
    // Reached only after a failed download: a stale document is still served, and the caller sees
    // an exception only if none is stored.
    co_return CachedDocument();
}

engine::Task<VantrixConfig> Vantrix::Activate()
{
    auto document = CachedDocument();
    const auto& remoteConfig = document::Object(document, "remote_config");
    std::vector<Parameter> parameters;
    for (const auto& data : document::Objects(remoteConfig, "parameters"))
        parameters.emplace_back(data);

    ConditionsResolver conditions(document::Objects(remoteConfig, "conditions"), _corvel.GetDeviceProps(), _corvel.GetUserProps());
    ExperimentsResolver experiments(document::Objects(document, "experiments"),
                                    {_corvel.GetDeviceProps(), _corvel.GetUserProps(), _storage, _corvel.Random()});
    // Both resolvers work on the one list of parameters, conditions first and experiments second;
    // the config is then built from the result.
    conditions.ResolveConditions(parameters);
    auto assigned = experiments.ResolveExperiments(parameters);
    // Built before the report, so a document with a repeated key reports nothing.
    VantrixConfig config(std::move(parameters));

    if (!assigned.empty()) {
        try {
            // Thrown inside the try so that a missing address ends like a failed request: logged,
            // with no variant saved and the config still returned.
            if (!_api)
                throw std::runtime_error("no experiment service address");
            // Variants are saved only after the post completes, so a failed report leaves none of
            // them recorded.
            co_await _api->PushSelectedVariants(assigned);
            for (const auto& [experiment, variant] : assigned)
                _storage.SaveVariant(experiment, variant);
        } catch (const std::exception& error) {
            engine::Log::Error("variant report failed: {}", error.what());
        }
    }
    co_return config;
}

} // namespace mibble::corvel
