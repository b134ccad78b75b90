/*
 * Sends the assistant's turns over HTTP and turns the replies into responses. Requests go through
 * Post, which throws on transport errors and bad statuses; ReadReply then parses the text, and
 * RequiredContent or the caller decides what missing content means. MakeRequest carries the
 * running conversation, while GetCommonMessage and MakeSystemCachedRequest send a single entry and
 * leave the conversation alone.
 */
#include "engine/net/HttpClient.h"
#include "services/assistant/AssistantService.h"
#include "services/assistant/ReplyText.h"

#include <nlohmann/json.hpp>

namespace mibble::services::assistant {

namespace {

struct Reply {
    // Empty when the reply is not an object, lacks the key or holds something other than a string
    // there.
    std::optional<std::string> content;
    std::int64_t totalTokensUsage = 0;
};

// Fails with the parse error on a reply that is not JSON.
Reply ReadReply(const std::string& text)
{
    auto json = nlohmann::json::parse(text);
    Reply reply;
    if (!json.is_object())
        return reply;
    if (auto it = json.find("content"); it != json.end() && it->is_string())
        reply.content = it->get<std::string>();
    // A fractional or missing count leaves the usage at 0.
    if (auto it = json.find("totalTokensUsage"); it != json.end() && it->is_number_integer())
        reply.totalTokensUsage = it->get<std::int64_t>();
    return reply;
}

std::string RequiredContent(const Reply& reply, const std::string& text)
{
    if (!reply.content)
        throw std::runtime_error("Invalid server response " + text);
    return *reply.content;
}

std::vector<Suggestion> FirstThree(std::vector<Suggestion> suggestions)
{
    if (suggestions.size() > 3)
        suggestions.resize(3);
    return suggestions;
}

// Clears the flag however the turn ends.
struct ProcessingFlag {
    explicit ProcessingFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ProcessingFlag() { _flag = false; }
    bool& _flag;
};

} // namespace

engine::Task<std::string> AssistantService::Post(std::string url, std::string bodyJsonString, engine::CancellationToken token)
{
    if (_endpoint.url.empty())
        throw std::runtime_error("no assistant address is set");
    engine::HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(bodyJsonString);
    request.headers = {{"Content-Type", "application/json"}, {"x-api-key", _endpoint.apiKey}};
    // Long answers take a while to write, but a request must not hang for ever.
    request.timeoutSeconds = 120;
    auto response = co_await _http.Send(std::move(request), std::move(token));
    if (!response.error.empty())
        throw std::runtime_error("the assistant could not be reached: " + response.error);
    if (!response.Ok())
        throw std::runtime_error("the assistant answered with status " + std::to_string(response.status));
    co_return response.Text();
}

engine::Task<Response> AssistantService::MakeRequest(std::string input, engine::CancellationToken token, TurnOptions options)
{
    RequireStarted();
    // Lives in the coroutine frame, so IsProcessing stays true across the await.
    ProcessingFlag processing(IsProcessing);
    ApiResponseBody body = CurrentBody;
    // A turn that leaves the conversation alone works on its own copy of it.
    if (!options.updateContext)
        body.context = std::make_shared<std::vector<ApiContextEntry>>(*CurrentBody.context);
    // Added before the body is serialised, so the new input is part of what is sent.
    body.context->push_back({options.role, input});

    std::string text = co_await Post(Url(kGptPath), ToJson(body), std::move(token));
    Reply reply = ReadReply(text);
    std::string content = RequiredContent(reply, text);
    // Taken from the raw content; the conversation also keeps the raw text, and only the returned
    // response goes through ClearString.
    auto suggestions = FirstThree(ExtractSuggestions(content));
    body.context->push_back({"assistant", content});

    auto& entries = *body.context;
    // A negative limit counts as 0. With 6 entries and a limit of 4, `keep` is 4 and the last four
    // stay; with 3 entries all stay.
    auto keep = std::min<std::size_t>(entries.size(), static_cast<std::size_t>(std::max(MaxContextLength, 0)));
    // The tail goes into a new list, so the one shared with CurrentBody is not cut in place; it
    // takes that list's place only when the turn updates the conversation.
    body.context = std::make_shared<std::vector<ApiContextEntry>>(entries.end() - static_cast<std::ptrdiff_t>(keep), entries.end());
    if (options.updateContext)
        CurrentBody = body;
    if (options.updateTokens)
        UpdateTokenUsage(reply.totalTokensUsage);

    Response response{ClearString(content), reply.totalTokensUsage, std::move(suggestions)};
    // Turns under another role return their response but leave LastResponse, the analytics event
    // and the count untouched.
    if (options.role == "user") {
        LastResponse = response;
        if (_hooks.trackEvent)
            _hooks.trackEvent("assist", "response", {{"content", response.Content}, {"total_token_usage", response.TotalTokeUsage}});
        _responseCount->Item += 1;
        _signalBus.Fire(AssistantResponseReceived{_responseCount->Item});
    }
    co_return response;
}

engine::Task<std::optional<std::string>> AssistantService::GetCommonMessage(std::string input)
{
    ApiResponseBody body{std::make_shared<std::vector<ApiContextEntry>>(std::vector<ApiContextEntry>{{"user", input}}), Context, Model};
    std::string text = co_await Post(Url(kGptPath), ToJson(body));
    // Missing content gives an empty optional here, where the other requests throw.
    co_return ReadReply(text).content;
}

engine::Task<Response> AssistantService::MakeSystemCachedRequest(std::string input, WithContext withContext)
{
    bool with = withContext == WithContext::Yes;
    // The key tells languages and context use apart: with language "en", input "hi" and
    // WithContext::Yes it reads "en;hi;context:True". Without context the same input gives another
    // key and an empty `contextSetup`.
    CachedApiResponseBody body{
        {{"system", input}},
        with ? Context : "",
        Model,
        kAppName,
        CurrentLangISO() + ";" + UrlEncode(input) + ";context:" + (with ? "True" : "False"),
        CurrentLangISO(),
    };
    std::string text = co_await Post(Url(kCachedGptPath), ToJson(body));
    std::string content = RequiredContent(ReadReply(text), text);
    // Token usage is given as 0, whatever count the reply held.
    co_return Response{ClearString(content), 0, FirstThree(ExtractSuggestions(content))};
}

engine::Task<Response> AssistantService::PreFly(std::string text)
{
    Response response = co_await MakeSystemCachedRequest(text, WithContext::Yes);
    // Replaces the last response without adding to the conversation or the response count.
    LastResponse = response;
    co_return response;
}

engine::Task<Response> AssistantService::MakeGreetPreFlyRequest() { return PreFly(PreFlyRequestText); }

engine::Task<Response> AssistantService::MakeTutorialPreFlyRequest() { return PreFly(TutorialText); }

} // namespace mibble::services::assistant
