/*
 * Runs the assistant service against a web server on loopback and checks both the requests it
 * sends and what it makes of the replies. The fixture supplies remote values, device data and
 * analytics through hooks, and a virtual clock that moves only when a test moves it. Most tests go
 * through Booted, which builds the service and completes its start-up, and then set a reply, await
 * a request and look at the conversation, the token counts and the received bodies. Start-up sends
 * a request of its own, so later checks look at the last one received.
 */
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Scheduler.h"
#include "platform/clock/Clocks.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"
#include "services/assistant/AssistantService.h"
#include "services/assistant/LocalTime.h"
#include "services/saving/SavingService.h"
#include "utils/events/ListenerList.h"

#include "../../platform/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

using namespace mibble;
using namespace mibble::services::assistant;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// A fixed text that the fixture's destructor can look for in the log lines.
const std::string kKey = "k3y-0123456789abcdef0123456789abcdef0123456789abcdef0123456789ab";

struct Received {
    std::string path, contentType, apiKey, body;
};

// The assistant's web service on loopback: answers each path with what the test set, and keeps what it got.
class AssistantServer {
public:
    AssistantServer()
    {
        for (const char* path : {AssistantService::kGptPath, AssistantService::kCachedGptPath})
            _server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
                // The handler runs on the server's threads, so it shares this lock with Answer and
                // Requests.
                std::lock_guard lock(_mutex);
                _received.push_back({request.path, request.get_header_value("Content-Type"), request.get_header_value("x-api-key"), request.body});
                // A path the test has not set answers 404 with an empty body. The answer is
                // copied, so a later change by the test cannot disturb it.
                auto [status, body] = _answers.contains(request.path) ? _answers[request.path] : std::pair{404, std::string()};
                response.status = status;
                response.set_content(body, "application/json");
            });
        // One request a connection, so that stopping never waits for an idle one.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the server runs is lost, and the join would wait for ever.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AssistantServer()
    {
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Answer(const std::string& path, std::string body, int status = 200)
    {
        // Replaces the earlier answer of that path; it then serves every request until the next
        // change.
        std::lock_guard lock(_mutex);
        _answers[path] = {status, std::move(body)};
    }
    std::vector<Received> Requests()
    {
        std::lock_guard lock(_mutex);
        // Returns a copy made under the lock, so the test can read it while the server goes on
        // receiving.
        return _received;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<Received> _received;
};

// Drops the handlers it is given, so saving never hears of a focus change or a quit in these
// tests.
struct NoLifecycle final : services::saving::ILifecycleEvents {
    engine::Subscription OnFocusChanged(std::function<void(bool)>) override { return {}; }
    engine::Subscription OnQuit(std::function<void()>) override { return {}; }
};

struct AssistantTest : ::testing::Test {
    AssistantTest()
    {
        previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        remote = {
            {"assistantContext", "Child in {{deviceCountry}} on {{deviceDate}}, {{deviceLanguage}}; {{unknown}}"},
            {"assistantTokenLimit", "100"},
            {"assistantDelay", "3"},
            {"assistantMaxContext", "4"},
            {"assistantModel", "model-x"},
            {"preFlyRequest", R"([{"Language":"de","Text":"Hallo"},{"Language":"en","Text":"Greet the child"}])"},
            {"preFlyTutorialRequest", R"([{"Language":"fr","Text":"Explique"},{"Language":"es","Text":"Explica"}])"},
            {"assistantTiredTextRequest", R"([{"Language":"en","Text":"Say you are tired"}])"},
        };
        // Start-up needs this answer for its cached request. The code fence and its language word
        // are part of the reply on purpose: the service has to strip them to arrive at the plain
        // sentence.
        server.Answer(AssistantService::kCachedGptPath, R"({"content":"```json Time for a nap! ```"})");
    }
    ~AssistantTest() override
    {
        // The sink captures the fixture and writes to its log, so it has to be replaced before the
        // log is walked and destroyed.
        engine::Log::SetSink(previous);
        for (const auto& line : log)
            EXPECT_EQ(line.find(kKey), std::string::npos) << "the key reached the log: " << line;
    }

    // The hooks capture the fixture, so a service made here must be destroyed before it; the tests
    // hold it in a local.
    std::unique_ptr<AssistantService> Make(std::string url)
    {
        AssistantHooks hooks;
        // A missing remote value reads as an empty string, and the lookup does not add the key.
        hooks.remoteValue = [this](const std::string& key) { return remote.contains(key) ? remote[key] : std::string(); };
        hooks.trackEvent = [this](const std::string& category, const std::string& action, const std::map<std::string, AnalyticsValue>& p) {
            // Throws if an entry is missing or has another type, so the token count must be sent
            // as a 64-bit integer and not as text.
            events.push_back(category + "/" + action + " " + std::get<std::string>(p.at("content")) + " " +
                             std::to_string(std::get<std::int64_t>(p.at("total_token_usage"))));
        };
        hooks.setUserProperty = [this](const std::string& name, std::int64_t value) { properties[name] = value; };
        hooks.onNetworkStatusChange = [this](std::function<void()> handler) { return networkChanged.Add(std::move(handler)); };
        // The country is asked for through a function, so a test can change the member before
        // start-up.
        AssistantDevice device{"en", "English (United States)", [this] { return country; }};
        return std::make_unique<AssistantService>(bus, saving, http, clock, AssistantEndpoint{std::move(url), kKey}, device, hooks);
    }
    // Steps the scheduler in real time until the task ends, because the transfers run over real
    // sockets. The virtual clock stands still meanwhile. A failed task throws from Result, which
    // ErrorOf relies on.
    template <typename T> decltype(auto) Await(engine::Task<T> task)
    {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!task.Done() && std::chrono::steady_clock::now() < deadline) {
            scheduler.Step(0.016);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(task.Done()) << "timed out";
        return task.Result();
    }
    std::string ErrorOf(engine::Task<Response> task)
    {
        try {
            Await(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        // Returned when the request succeeds, so a test that expects an error message fails on the
        // comparison.
        return "no error";
    }
    std::unique_ptr<AssistantService> Booted()
    {
        auto assistant = Make(server.Url());
        Await(assistant->Bootstrap());
        // Start-up completes even when its web request fails, so a test that cares must check
        // RemoteTextsInitialized.
        return assistant;
    }

    engine::Log::Sink previous;
    std::vector<std::string> log;
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore store{files, folder / "preferences.json"};
    NoLifecycle lifecycle;
    services::saving::SavingService saving{store, lifecycle};
    engine::Scheduler scheduler;
    platform::CurlHttp curl;
    engine::HttpClient http{curl};
    // The last day of a month, so for a local zone near UTC the next midnight falls in another
    // month and the date arithmetic has to carry over.
    platform::VirtualClock clock{std::chrono::sys_days{std::chrono::January / 31 / 2026} + 9h};
    engine::SignalBus bus;
    utils::ListenerList<> networkChanged;
    AssistantServer server;
    std::map<std::string, std::string> remote;
    std::string country = "FR";
    std::vector<std::string> events;
    std::map<std::string, std::int64_t> properties;
};

TEST_F(AssistantTest, StartUpSendsTheCachedTiredRequestAndReadsTheRemoteValues)
{
    auto assistant = Booted();
    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/cached-gpt-assistant");
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(received[0].apiKey, kKey);
    // Compared as text, so the order of the fields counts too. This request goes out with gpt-4o
    // and an empty setup, while cached requests after start-up use the remote model. The key joins
    // the language, the text with its spaces as plus signs, and whether a context was sent.
    EXPECT_EQ(received[0].body, R"({"context":[{"role":"system","content":"Say you are tired"}],"contextSetup":"","model":"gpt-4o",)"
                                R"("appName":"mibble-parlor","requestKey":"en;Say+you+are+tired;context:False","langKey":"en"})");
    EXPECT_EQ(assistant->TiredText, "Time for a nap!");
    EXPECT_EQ(assistant->PreFlyRequestText, "Greet the child");
    // There is no entry for the device's language "en" here, so the first one in the list is
    // taken. The greeting above has an "en" entry in second place, and that one is chosen.
    EXPECT_EQ(assistant->TutorialText, "Explique");
    // Known placeholders are filled in and an unknown one stays as it is.
    EXPECT_EQ(assistant->Context, "Child in FR on " + FormatLocal(LocalMidnight(clock.Now())) + ", English (United States); {{unknown}}");
    EXPECT_EQ(assistant->Model, "model-x");
    EXPECT_EQ(assistant->MaxContextLength, 4);
    EXPECT_EQ(assistant->AssistantDelay, 3);
    // The running conversation keeps its initial model although the remote one has been read; it
    // changes over in ClearContext.
    EXPECT_EQ(assistant->CurrentBody.model, "gpt-4-turbo-preview");
    EXPECT_TRUE(assistant->RemoteTextsInitialized());
    // The first start-up moves the reset to the next midnight.
    EXPECT_EQ(assistant->LimitResetDay(), LocalMidnight(clock.Now(), 1));
}

TEST_F(AssistantTest, ATurnSendsTheConversationCountsTokensAndKeepsTheWindow)
{
    country = "";
    auto assistant = Booted();
    // An empty country leaves its placeholder in the text instead of a gap.
    EXPECT_NE(assistant->Context.find("{{deviceCountry}}"), std::string::npos);
    int signalled = 0;
    auto subscription = bus.Subscribe<AssistantResponseReceived>([&](const AssistantResponseReceived& s) { signalled = int(s.responseCount); });
    server.Answer(AssistantService::kGptPath,
                  json{{"role", "assistant"},
                       {"content", "Hi there! [{\"emoji\":\"1\",\"content\":\"a\"},{\"emoji\":\"2\",\"content\":\"b\"},{\"emoji\":\"3\",\"content\":\"c\"},"
                                   "{\"emoji\":\"4\",\"content\":\"d\"},{\"emoji\":\"5\",\"content\":\"e\"}]"},
                       {"totalTokensUsage", 42}}
                      .dump());
    auto response = Await(assistant->MakeRequest("hello"));
    EXPECT_EQ(response.Content, "Hi there!");
    EXPECT_EQ(response.TotalTokeUsage, 42);
    // The reply offers five suggestions and only the first three are kept. The list is also cut
    // from the content, along with the space before it.
    EXPECT_EQ(response.Suggestions, (std::vector<Suggestion>{{"1", "a"}, {"2", "b"}, {"3", "c"}}));
    auto received = server.Requests();
    // An ordered object is used because a plain one would sort its keys, and the body is compared
    // as text.
    EXPECT_EQ(received.back().body, nlohmann::ordered_json({{"context", {{{"role", "user"}, {"content", "hello"}}}},
                                          {"contextSetup", assistant->Context},
                                          {"model", "gpt-4-turbo-preview"}})
                                        .dump());
    EXPECT_EQ(received.back().apiKey, kKey);
    EXPECT_EQ(assistant->LastResponse.Content, "Hi there!");
    EXPECT_EQ(events, std::vector<std::string>{"assist/response Hi there! 42"});
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(assistant->TokensSpentToday(), 42);
    EXPECT_EQ(properties["totalTokenSend"], 42);
    EXPECT_TRUE(assistant->IsAvailable());

    Await(assistant->MakeRequest("more"));
    Await(assistant->MakeRequest("again"));
    // Each turn adds a user and an assistant entry, so three turns make six. The window holds
    // four, which drops the first pair and leaves "more" in front.
    ASSERT_EQ(assistant->CurrentBody.context->size(), 4u);
    EXPECT_EQ(assistant->CurrentBody.context->front(), (ApiContextEntry{"user", "more"}));
    EXPECT_EQ(assistant->TokensSpentToday(), 126);
    // Three turns at 42 tokens make 126, over the limit of 100; after the first turn 42 was still
    // within it. Unlimited tokens override the limit without touching the count.
    EXPECT_FALSE(assistant->IsAvailable());
    assistant->SetUnlimitedTokens(true);
    EXPECT_TRUE(assistant->IsAvailable());
    EXPECT_EQ(signalled, 3);

    assistant->ClearContext();
    EXPECT_TRUE(assistant->CurrentBody.context->empty());
    // Clearing also starts the new conversation on the remote model.
    EXPECT_EQ(assistant->CurrentBody.model, "model-x");
}

TEST_F(AssistantTest, TurnsThatLeaveTheConversationOrAreNotTheUsersChangeNothingElse)
{
    auto assistant = Booted();
    server.Answer(AssistantService::kGptPath, R"({"content":"Side note","totalTokensUsage":7})");
    Await(assistant->MakeRequest("first"));
    // A copy, since the next request could change the list in place.
    auto before = *assistant->CurrentBody.context;
    Await(assistant->MakeRequest("aside", {}, {.role = "user", .updateTokens = false, .updateContext = false}));
    EXPECT_EQ(*assistant->CurrentBody.context, before);
    // Only the 7 tokens of the first turn; the aside's were not added.
    EXPECT_EQ(assistant->TokensSpentToday(), 7);

    assistant->LastResponse = {};
    Await(assistant->MakeRequest("as system", {}, {.role = "system"}));
    EXPECT_EQ(assistant->LastResponse.Content, "");
    // The first turn and the aside were tracked, the system turn was not. It still joins the
    // conversation, which makes two pairs.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(assistant->CurrentBody.context->size(), 4u);
}

TEST_F(AssistantTest, FailuresFailTheRequestAndLeaveTheUserEntry)
{
    auto assistant = Booted();
    const struct {
        const char* name;
        std::string reply;
        int status;
        std::string error;
    } cases[] = {
        {"an error status", "{}", 500, "the assistant answered with status 500"},
        {"no content", R"({"role":"assistant"})", 200, R"(Invalid server response {"role":"assistant"})"},
        {"not JSON", "<html>", 200, "parse error"},
    };
    for (const auto& c : cases) {
        server.Answer(AssistantService::kGptPath, c.reply, c.status);
        // Taken anew for each case, because a failed turn leaves its user entry behind. Three
        // cases leave three entries, below the window of four, so none is pushed out.
        auto size = assistant->CurrentBody.context->size();
        // Searches for a part of the message, since a parser's error carries more detail than the
        // text expected here.
        EXPECT_NE(ErrorOf(assistant->MakeRequest(c.name)).find(c.error), std::string::npos) << c.name;
        // The flag has to be cleared on failure as well, or the assistant would look busy for
        // good.
        EXPECT_FALSE(assistant->IsProcessing);
        EXPECT_EQ(assistant->CurrentBody.context->size(), size + 1) << c.name;
        EXPECT_EQ(assistant->CurrentBody.context->back().content, c.name);
    }
    EXPECT_EQ(assistant->TokensSpentToday(), 0);

    server.Answer(AssistantService::kCachedGptPath, R"({"cost":1.5})");
    EXPECT_EQ(ErrorOf(assistant->MakeGreetPreFlyRequest()), R"(Invalid server response {"cost":1.5})");
}

TEST_F(AssistantTest, CachedRequestsCarryTheContextAndTheirKey)
{
    auto assistant = Booted();
    server.Answer(AssistantService::kCachedGptPath, R"({"content":"Good morning, friend! {\"emoji\":\"☀\",\"content\":\"Sun\"}","totalTokensUsage":9})");
    auto response = Await(assistant->MakeSystemCachedRequest("good morning"));
    // Here the suggestion is a single object without a list around it, and it is still found and
    // cut from the content.
    EXPECT_EQ(response.Content, "Good morning, friend!");
    // The reply names 9 tokens, but a cached answer reports none and adds none to the day's count.
    EXPECT_EQ(response.TotalTokeUsage, 0);
    EXPECT_EQ(response.Suggestions, (std::vector<Suggestion>{{"☀", "Sun"}}));
    auto body = json::parse(server.Requests().back().body);
    EXPECT_EQ(body["requestKey"], "en;good+morning;context:True");
    EXPECT_EQ(body["contextSetup"], assistant->Context);
    EXPECT_EQ(body["model"], "model-x");
    EXPECT_EQ(assistant->TokensSpentToday(), 0);

    server.Answer(AssistantService::kGptPath, R"({"content":"Hello Mia"})");
    // Picks the text in the device's language, sends it as a request and returns the reply. An
    // unknown parameter, as below, gives an empty string.
    EXPECT_EQ(Await(assistant->PrepareTextFromLocalizedParam("preFlyRequest")), "Hello Mia");
    EXPECT_EQ(json::parse(server.Requests().back().body)["context"][0]["content"], "Greet the child");
    EXPECT_EQ(Await(assistant->PrepareTextFromLocalizedParam("nothing")), "");
}

TEST_F(AssistantTest, AFailedStartUpRetriesOnNetworkChangesUntilItWorks)
{
    server.Answer(AssistantService::kCachedGptPath, "{}", 503);
    auto assistant = Booted();
    EXPECT_FALSE(assistant->RemoteTextsInitialized());
    // The remote values are taken over even though the web request failed.
    EXPECT_EQ(assistant->Model, "model-x");
    // Only waits and does not fail on a timeout; the checks after each call have to do that.
    auto stepUntil = [this](auto done) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scheduler.Step(0.016);
            std::this_thread::sleep_for(1ms);
        }
    };
    networkChanged.Raise();
    stepUntil([&] { return log.back().find("failed again") != std::string::npos; });
    // A failed retry keeps listening, so the next network change gets another try. Once a retry
    // succeeds, the handler is removed.
    EXPECT_FALSE(networkChanged.Empty());
    server.Answer(AssistantService::kCachedGptPath, R"({"content":"Zzz"})");
    networkChanged.Raise();
    stepUntil([&] { return assistant->RemoteTextsInitialized(); });
    EXPECT_EQ(assistant->TiredText, "Zzz");
    EXPECT_TRUE(networkChanged.Empty());
}

TEST_F(AssistantTest, WithoutAnAddressNothingLeavesTheDevice)
{
    auto assistant = Make("");
    Await(assistant->Bootstrap());
    EXPECT_FALSE(assistant->RemoteTextsInitialized());
    // Start-up passes quietly without an address, but a request made by the caller fails with a
    // clear message.
    EXPECT_NE(ErrorOf(assistant->MakeRequest("hi")).find("no assistant address"), std::string::npos);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AssistantTest, AMegabyteHostileReplyIsHandledPromptly)
{
    auto assistant = Booted();
    // Looks like the start of a suggestion list and then opens brackets 65,536 times over without
    // closing them. A search that rescans the rest from every opening bracket would take far too
    // long on it.
    std::string hostile = "[\"emoji\":\"content\":";
    for (int i = 0; i < (1 << 16); ++i)
        hostile += "{((((((((((((((";
    server.Answer(AssistantService::kGptPath, json{{"content", hostile}, {"totalTokensUsage", 1}}.dump());
    auto start = std::chrono::steady_clock::now();
    auto response = Await(assistant->MakeRequest("go"));
    // The limit includes the round trip over loopback, so it is generous, yet a scan of quadratic
    // cost would still break it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_TRUE(response.Suggestions.empty());
    // With no suggestion found, the text is kept rather than thrown away.
    EXPECT_GT(response.Content.size(), 100'000u);
}

TEST_F(AssistantTest, ALimitOfZeroIsUnavailableAndANewDayResetsTheCount)
{
    remote["assistantTokenLimit"] = "0";
    {
        auto assistant = Booted();
        // Nothing has been spent yet, so a limit of zero means no use at all and not unlimited
        // use.
        EXPECT_FALSE(assistant->IsAvailable());
        assistant->UpdateTokenUsage(5);
        // A full day takes the clock past the midnight that start-up set for the reset. CheckTimer
        // then clears the day's count, while the total over all days keeps its 5.
        clock.Sleep(24 * 3600);
        assistant->CheckTimer();
        EXPECT_EQ(assistant->TokensSpentToday(), 0);
        EXPECT_EQ(assistant->TotalTokensSpent(), 5);
    }
    remote["assistantTokenLimit"] = "\"many\"";
    // A limit that is not a number makes start-up itself fail, unlike a failed web request, which
    // it survives.
    EXPECT_THROW(Await(Make(server.Url())->Bootstrap()), std::invalid_argument);
}

} // namespace
