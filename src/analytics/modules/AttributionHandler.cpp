/*
 * Turns the SDK's callbacks into a result a coroutine can wait for. Either callback sets _fetched,
 * even when its text cannot be read, so a bad answer ends the wait too. GetAttribution polls that
 * flag and returns whatever attribution is held by then.
 */
#include "analytics/modules/AttributionHandler.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/tasks/Waits.h"

namespace mibble::analytics {

IAttributionSdk::Receiver AttributionHandler::MakeReceiver()
{
    // The SDK may keep the callbacks longer than this handler lives; capturing `this` directly
    // would then leave them a dangling pointer.
    engine::Weak<AttributionHandler> handler(this);
    return {
        [handler](const std::string& text) {
            if (auto* h = handler.Get())
                h->OnAttributionSuccess(text);
        },
        [handler](const std::string& error) {
            if (auto* h = handler.Get())
                h->OnAttributionError(error);
        },
    };
}

void AttributionHandler::OnAttributionSuccess(const std::string& text)
{
    try {
        // A throw here skips the store write, so the last good answer stays cached.
        _attribution = _sdk.ParseCallback(text);
        _store.SetString(kAttributionCache, _attribution.ToJson().dump());
    } catch (const std::exception& error) {
        engine::Log::Warning("Attribution not fetched: {}", error.what());
    }
    _fetched = true;
}

void AttributionHandler::OnAttributionError(const std::string& error)
{
    engine::Log::Warning("Attribution not fetched: {}", error);
    auto cached = _store.GetString(kAttributionCache);
    // Falls back to the answer an earlier success cached. With no cache, or an unreadable one,
    // _attribution stays as it was.
    if (!cached.empty()) {
        try {
            _attribution = corvel::Params::FromJson(engine::json::Parse(cached));
        } catch (const std::exception& bad) {
            engine::Log::Warning("the cached attribution is unreadable: {}", bad.what());
        }
    }
    _fetched = true;
}

engine::Task<corvel::Params> AttributionHandler::GetAttribution(float timeout)
{
    double start = engine::Scheduler::Current().Now();
    double elapsed = 0;
    while (!_fetched && elapsed <= timeout) {
        // Measured before the delay, so the check lags by one pass: a timeout of 0 still takes two
        // passes, about 0.2 seconds, if no answer comes.
        elapsed = engine::Scheduler::Current().Now() - start;
        co_await engine::Delay(0.1);
    }
    co_return _attribution;
}

} // namespace mibble::analytics
