/*
 * Starts the assistant and keeps its daily token budget. Bootstrap fills the context, has the
 * remote texts set up, reads the numeric settings, and only then fetches the saved counters that
 * UpdateTokenUsage and CheckTimer work on; those two throw if called earlier. A failure of the
 * remote texts does not stop start-up: it is logged and tried again when the network status
 * changes. Texts that depend on language go through ChooseText, which reads lists out of the
 * remote configuration.
 */
#include "services/assistant/AssistantService.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "services/assistant/LocalTime.h"
#include "services/assistant/ReplyText.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace mibble::services::assistant {

using engine::Log;

namespace {
// Save packages hold times as whole milliseconds since the epoch; finer parts of the clock's time
// are cut off here.
std::int64_t ToMilliseconds(TimePoint time) { return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(); }
TimePoint FromMilliseconds(std::int64_t ms) { return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(ms))); }

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // cannot make the loop run forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}
} // namespace

AssistantService::AssistantService(engine::SignalBus& signalBus, saving::ISavingService& savingService, engine::HttpClient& http,
                                   engine::IClock& clock, AssistantEndpoint endpoint, AssistantDevice device, AssistantHooks hooks)
    : _signalBus(signalBus), _savingService(savingService), _http(http), _clock(clock), _endpoint(std::move(endpoint)),
      _device(std::move(device)), _hooks(std::move(hooks))
{
    // Checks the member, because the parameter has already been moved from. Every remote text and
    // number is read through this hook.
    if (!_hooks.remoteValue)
        throw std::invalid_argument("the assistant needs the remote configuration");
}

engine::Task<> AssistantService::Bootstrap()
{
    // Comes first because the system request for the tired text, sent during SetupRemoteTexts, is
    // made while start-up is still under way.
    Context = PrepareContext();
    try {
        co_await SetupRemoteTexts();
    } catch (const std::exception& error) {
        Log::Error("[Assistant] remote texts failed: {}", error.what());
        // A handler cannot co_await, so the retry is started in the task scope from a callback.
        // The subscription lives until a retry succeeds, so a failed retry waits for the next
        // change.
        if (_hooks.onNetworkStatusChange)
            _networkRetry = _hooks.onNetworkStatusChange([this] { _retries.Start(RetryRemoteTexts()); });
    }
    // These reads stand outside the try block: a missing or malformed number makes Bootstrap
    // itself fail, unlike a failure of the texts.
    TokenLimitCount = RemoteInteger("assistantTokenLimit");
    AssistantDelay = RemoteInteger("assistantDelay");
    MaxContextLength = static_cast<int>(RemoteInteger("assistantMaxContext"));
    Model = _hooks.remoteValue("assistantModel");
    CurrentBody = ApiResponseBody{std::make_shared<std::vector<ApiContextEntry>>(), Context, "gpt-4-turbo-preview"};
    _totalTokenSpend = &_savingService.GetPackage<std::int64_t>("ASSISTANT/TOTAL_TOKEN_SPENT", 0);
    _tokenSpendInDay = &_savingService.GetPackage<std::int64_t>("ASSISTANT/TOKEN_SPENT_IN_DAY", 0);
    // Today's midnight as the starting value is already past at any later moment of the day, so
    // the CheckTimer call below moves it to tomorrow's midnight and starts the day's count at 0.
    _limitResetDay = &_savingService.GetPackage<std::int64_t>("ASSISTANT/TOKEN_RESET_DATE", ToMilliseconds(LocalMidnight(_clock.Now())));
    // Has to remain the last package fetched: RequireStarted tests this pointer alone and takes it
    // as proof that the other three are set.
    _responseCount = &_savingService.GetPackage<std::int64_t>("ASSISTANT/RESPONSE_COUNT", 0);
    CheckTimer();
}

engine::Task<> AssistantService::RetryRemoteTexts()
{
    // Several status changes may each start a retry; those that begin after one has succeeded end
    // here.
    if (_remoteTextsInitialized)
        co_return;
    try {
        co_await SetupRemoteTexts();
    } catch (const std::exception& error) {
        Log::Error("[Assistant] remote texts failed again: {}", error.what());
        co_return;
    }
    _networkRetry.Cancel();
}

std::int64_t AssistantService::RemoteInteger(const std::string& key) const
{
    // The remote text is parsed as JSON, so "500" gives 500, while "500.0" is a float and is
    // refused, and text that is not JSON throws the parser's own error.
    auto value = nlohmann::json::parse(_hooks.remoteValue(key));
    if (!value.is_number_integer())
        throw std::invalid_argument("the remote value " + key + " is not an integer");
    return value.get<std::int64_t>();
}

// The limit itself is already too much: with a limit of 1000, 999 spent tokens still allow a
// request and 1000 do not.
bool AssistantService::IsAvailable() const { return _unlimitedTokens || TokensSpentToday() < TokenLimitCount; }

void AssistantService::RequireStarted() const
{
    if (!_responseCount)
        throw std::logic_error("the assistant is used before its start-up has completed");
}

void AssistantService::UpdateTokenUsage(std::int64_t tokens)
{
    RequireStarted();
    // Nothing is capped here, so one large reply can carry the day's count past the limit;
    // IsAvailable then says no until CheckTimer resets it.
    _tokenSpendInDay->Item += tokens;
    _totalTokenSpend->Item += tokens;
    if (_hooks.setUserProperty)
        _hooks.setUserProperty("totalTokenSend", _totalTokenSpend->Item);
}

void AssistantService::CheckTimer()
{
    RequireStarted();
    auto now = _clock.Now();
    // The saved value is the moment the budget next resets. At 15:00 on the 4th with midnight of
    // the 4th saved, it becomes midnight of the 5th and the count returns to 0. After several days
    // away there is still just one reset, counted from now.
    if (now > FromMilliseconds(_limitResetDay->Item)) {
        _limitResetDay->Item = ToMilliseconds(LocalMidnight(now, 1));
        _tokenSpendInDay->Item = 0;
    }
}

std::chrono::system_clock::time_point AssistantService::LimitResetDay() const
{
    // Before Bootstrap has fetched the package this gives the clock's epoch instead of throwing.
    return _limitResetDay ? FromMilliseconds(_limitResetDay->Item) : TimePoint{};
}

// Makes a new entry list instead of emptying the old one, so whoever still shares the old list
// keeps its entries.
void AssistantService::ClearContext() { CurrentBody = ApiResponseBody{std::make_shared<std::vector<ApiContextEntry>>(), Context, Model}; }

std::string AssistantService::PrepareContext() const
{
    std::string context = _hooks.remoteValue("assistantContext");
    auto now = _clock.Now();
    std::string country = _device.country ? _device.country() : "";
    const std::pair<const char*, std::string> facts[] = {
        {"deviceCountry", country},
        {"deviceTime", FormatLocal(now)},
        {"deviceDate", FormatLocal(LocalMidnight(now))},
        {"deviceLanguage", _device.cultureName},
        {"deviceLocale", _device.cultureName},
    };
    // A fact with an empty value leaves its placeholder standing in the context.
    for (const auto& [name, value] : facts)
        if (!value.empty())
            ReplaceAll(context, std::string("{{") + name + "}}", value);
    Log::Info("[Assistant] final context: {}", context);
    return context;
}

std::string AssistantService::ChooseText(const std::string& key, bool required) const
{
    std::vector<LanguageString> entries;
    try {
        auto list = nlohmann::json::parse(_hooks.remoteValue(key));
        // An item that is not an object, or a field that is not a string, throws a JSON exception,
        // and the handler then drops the entries already read as well.
        for (const auto& item : list)
            entries.push_back({item.value("Language", ""), item.value("Text", "")});
    } catch (const nlohmann::json::exception&) {
        entries.clear();
    }
    if (entries.empty()) {
        if (required)
            throw std::runtime_error("the remote list " + key + " has no entries");
        return "";
    }
    // With entries for "en" and "de", the language "de" gets the second text and "fr" falls back
    // to the first, so the order of the remote list matters.
    for (const auto& entry : entries)
        if (entry.Language == CurrentLangISO())
            return entry.Text;
    return entries.front().Text;
}

engine::Task<> AssistantService::SetupRemoteTexts()
{
    PreFlyRequestText = ChooseText("preFlyRequest", false);
    TutorialText = ChooseText("preFlyTutorialRequest", false);
    // The one required list: without entries it throws, which leaves the flag below unset and
    // keeps the retry possible. An entry whose text is empty is accepted and gives an empty tired
    // text.
    std::string request = ChooseText("assistantTiredTextRequest", true);
    std::string tired;
    if (!request.empty()) {
        Response reply = co_await MakeSystemCachedRequest(request, WithContext::No);
        Log::Info("[Assistant] Tired request is: {}", request);
        tired = ClearString(reply.Content);
        Log::Info("[Assistant] Tired text is: {}", tired);
    } else {
        Log::Info("[Assistant] Tired request is: {}", request);
    }
    TiredText = tired;
    // Set only after the awaited request has succeeded. The first two texts may already be filled
    // while this is still false.
    _remoteTextsInitialized = true;
    Log::Info("[Assistant] remote texts initialized");
}

// The key is taken by value because the coroutine's frame may outlive the caller's argument.
engine::Task<std::string> AssistantService::PrepareTextFromLocalizedParam(std::string key)
{
    std::string text = ChooseText(key, false);
    if (text.empty())
        co_return "";
    auto reply = co_await GetCommonMessage(text);
    co_return reply.value_or("");
}

} // namespace mibble::services::assistant
