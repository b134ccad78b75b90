// The client of the chat-assistant web service: its start-up texts, the conversation it keeps, and a daily token
// budget kept in save packages.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/Cancellation.h"
#include "services/assistant/AssistantEnvironment.h"
#include "services/assistant/AssistantRecords.h"
#include "services/assistant/IAssistantService.h"
#include "services/saving/ISavingService.h"

#include <chrono>
#include <optional>

namespace mibble::engine {
// Declared only, since the service holds both by reference.
class HttpClient;
class IClock;
} // namespace mibble::engine

namespace mibble::services::assistant {

// Left at its defaults, a turn has the role "user" and asks for both the token count and the kept
// conversation to be updated.
struct TurnOptions {
    std::string role = "user";
    bool updateTokens = true;
    bool updateContext = true;
};

enum class WithContext { No, Yes };

class AssistantService final : public IAssistantService {
public:
    // Url joins this to the endpoint's address with no separator, so the leading slash is needed
    // and the address should end without one.
    static constexpr const char* kGptPath = "/gpt-assistant";
    static constexpr const char* kCachedGptPath = "/cached-gpt-assistant";
    static constexpr const char* kAppName = "mibble-parlor";

    // `hooks.remoteValue` is required; the other hooks may be empty.
    AssistantService(engine::SignalBus& signalBus, saving::ISavingService& savingService, engine::HttpClient& http, engine::IClock& clock,
                     AssistantEndpoint endpoint, AssistantDevice device, AssistantHooks hooks);

    // Await this before UpdateTokenUsage or CheckTimer, which throw std::logic_error until the
    // save packages are fetched.
    engine::Task<> Bootstrap() override;

    // Compares the day's count as it stands and does not look at the clock; a new day shows only
    // after CheckTimer.
    bool IsAvailable() const;
    // Lifts the limit for IsAvailable only; tokens are still counted.
    void SetUnlimitedTokens(bool value) { _unlimitedTokens = value; }
    void UpdateTokenUsage(std::int64_t tokens);
    void CheckTimer();
    void ClearContext();
    // Builds the text anew from the remote configuration and the current time, and returns it
    // without storing it; Bootstrap puts it in Context.
    std::string PrepareContext() const;
    // Throws when the required list or its request fails. Bootstrap and the retry both catch that.
    engine::Task<> SetupRemoteTexts();
    // Gives an empty string both when the remote list has no usable text and when the reply has no
    // content.
    engine::Task<std::string> PrepareTextFromLocalizedParam(std::string key);

    // One HTTP exchange; fails with the transport's error or the status.
    engine::Task<std::string> Post(std::string url, std::string bodyJsonString, engine::CancellationToken token = {});
    engine::Task<Response> MakeRequest(std::string input, engine::CancellationToken token = {}, TurnOptions options = {});
    // The reply's content as it is; none when it has none.
    engine::Task<std::optional<std::string>> GetCommonMessage(std::string input);
    engine::Task<Response> MakeSystemCachedRequest(std::string input, WithContext withContext = WithContext::Yes);
    engine::Task<Response> MakeGreetPreFlyRequest();
    engine::Task<Response> MakeTutorialPreFlyRequest();

    // Replaced in Bootstrap by the remote value, as are the context length, the token limit and
    // the delay.
    std::string Model = "gpt-4o";
    std::string Context;
    std::string PreFlyRequestText;
    std::string TutorialText;
    std::string TiredText;
    // Holds its entries through a shared pointer, so a copy of the body shares the list with this
    // one.
    ApiResponseBody CurrentBody;
    int MaxContextLength = 10;
    Response LastResponse;
    // Zero until Bootstrap has read the setting, so IsAvailable says no before then unless tokens
    // are unlimited.
    std::int64_t TokenLimitCount = 0;
    std::int64_t AssistantDelay = 0;
    bool IsProcessing = false;

    const std::string& CurrentLangISO() const { return _device.languageIso; }
    bool RemoteTextsInitialized() const { return _remoteTextsInitialized; }
    // Like the total below, reads as 0 before start-up instead of throwing, so it can be shown at
    // any time.
    std::int64_t TokensSpentToday() const { return _tokenSpendInDay ? _tokenSpendInDay->Item : 0; }
    std::int64_t TotalTokensSpent() const { return _totalTokenSpend ? _totalTokenSpend->Item : 0; }
    std::chrono::system_clock::time_point LimitResetDay() const;

private:
    void RequireStarted() const;
    std::string ChooseText(const std::string& key, bool required) const;
    std::int64_t RemoteInteger(const std::string& key) const;
    engine::Task<Response> PreFly(std::string text);
    std::string Url(const char* path) const { return _endpoint.url + path; }
    engine::Task<> RetryRemoteTexts();

    // The four references are kept, not owned; what they refer to must outlive this service.
    engine::SignalBus& _signalBus;
    saving::ISavingService& _savingService;
    engine::HttpClient& _http;
    engine::IClock& _clock;
    AssistantEndpoint _endpoint;
    AssistantDevice _device;
    AssistantHooks _hooks;
    bool _unlimitedTokens = false;
    bool _remoteTextsInitialized = false;
    // These point at containers obtained from the saving service and are not deleted here. All are
    // null until Bootstrap fetches them, and changes are written straight to their Item.
    saving::ISaveContainer<std::int64_t>* _totalTokenSpend = nullptr;
    saving::ISaveContainer<std::int64_t>* _tokenSpendInDay = nullptr;
    saving::ISaveContainer<std::int64_t>* _limitResetDay = nullptr;
    // Also marks the end of the fetching: RequireStarted tests it because it is assigned last.
    saving::ISaveContainer<std::int64_t>* _responseCount = nullptr;
    engine::Subscription _networkRetry;
    // Declared last and so destroyed first, while the fields that a running retry uses still
    // exist.
    engine::TaskScope _retries;
};

} // namespace mibble::services::assistant
