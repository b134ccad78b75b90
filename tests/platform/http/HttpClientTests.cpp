/*
 * Runs the HTTP client over curl against a server in the same process, while the test steps frames
 * by hand until the transfer ends. LoopbackServer answers on threads apart from the test's, Frames
 * drives the scheduler and times its steps, and HttpOverCurl joins both to a client. The tests
 * cover answers, failures and cancellation, and the last one repeats a request over TLS with
 * different certificate authorities.
 */
#include "engine/net/HttpClient.h"
#include "engine/tasks/Scheduler.h"
#include "../LoopbackCertificate.h"
#include "../TempFolder.h"
#include "platform/http/CurlHttp.h"

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

using namespace mibble;
using namespace std::chrono_literals;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Task;

namespace {

// A server on loopback, in a thread of its own. Its "/hold" route answers only once released.
class LoopbackServer {
public:
    // The scheme only shapes what Url returns, so it has to match the kind of server handed in: an
    // SSLServer goes with "https".
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http")
        : _server(std::move(server)), _scheme(std::move(scheme))
    {
        _server->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Greeting", "hi");
            response.set_content("hello", "text/plain");
        });
        _server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Not the usual 200, so the test can tell that the status is the one set here.
            response.status = 201;
            // Joins header and body, so one comparison checks both: token "t1" and body {"a":1}
            // come back as t1:{"a":1}.
            response.set_content(request.get_header_value("X-Token") + ":" + request.body, "text/plain");
        });
        _server->Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so a test that sees Held() reach 1 knows its request has
            // arrived and is still unanswered.
            ++_held;
            std::unique_lock lock(_mutex);
            // Gives up after five seconds, so a handler cannot wait forever if nobody releases it.
            _release.wait_for(lock, 5s, [this] { return _released; });
            response.set_content("late", "text/plain");
        });
        // Bound here and not in the thread, so the port is known before the constructor returns
        // and Url can be used at once.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }
    // Held handlers are released before the server is stopped and its thread joined; in another
    // order the join could wait out their five seconds.
    ~LoopbackServer()
    {
        {
            // Set under the lock, so a handler that has just checked the flag but is not yet
            // asleep cannot miss the wake-up.
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _release.notify_all();
        _server->stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const { return _scheme + "://127.0.0.1:" + std::to_string(_port) + path; }
    int Held() const { return _held; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _release;
    bool _released = false;
    // Atomic because handlers raise it on the server's threads while the test's thread reads it.
    std::atomic<int> _held = 0;
};

// Steps frames until `done` holds, and keeps the longest frame: a transfer must never hold one up.
struct Frames {
    // Gives up after ten seconds of real time, so a transfer that never ends fails the test and
    // does not hang it.
    template <typename F> void StepUntil(F done)
    {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            auto start = std::chrono::steady_clock::now();
            scheduler.Step(0.016);
            // Only the step is timed. The sleep below gives other threads time to run and is left
            // out of the measure.
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done()) << "timed out";
    }
    HttpResponse Send(engine::HttpClient& client, HttpRequest request)
    {
        auto task = client.Send(std::move(request));
        StepUntil([&] { return task.Done(); });
        return task.Result();
    }

    engine::Scheduler scheduler;
    std::chrono::steady_clock::duration longest{};
};

// The order of the members matters: they are destroyed from the last up, so the client goes before
// the transport it refers to, and both go before the server and the scheduler. Each test gets a
// fresh set, so the longest frame starts at zero.
struct HttpOverCurl : ::testing::Test {
    template <typename F> void StepUntil(F done) { frames.StepUntil(std::move(done)); }
    HttpResponse Send(HttpRequest request) { return frames.Send(client, std::move(request)); }

    Frames frames;
    LoopbackServer server;
    platform::CurlHttp http;
    engine::HttpClient client{http};
};

} // namespace

TEST_F(HttpOverCurl, GetsStatusHeadersAndBody)
{
    auto response = Send({.url = server.Url("/hello")});
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), "hello");
    // The server sends this as X-Greeting; the lower case name finds it.
    EXPECT_EQ(response.headers["x-greeting"], "hi");
    EXPECT_EQ(response.headers["content-type"], "text/plain");
    // A finished transfer is no longer counted once its result can be read.
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpOverCurl, PostsBodyAndHeaders)
{
    auto response = Send({.method = "POST", .url = server.Url("/echo"), .headers = {{"X-Token", "t1"}}, .body = "{\"a\":1}"});
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.Text(), "t1:{\"a\":1}");
}

TEST_F(HttpOverCurl, AMissingPageIsAnAnswerNotAnError)
{
    // The server has no such route and answers 404 itself. The error text stays empty because the
    // exchange worked, but Ok() is still false.
    auto response = Send({.url = server.Url("/nowhere")});
    EXPECT_EQ(response.status, 404);
    EXPECT_TRUE(response.error.empty());
    EXPECT_FALSE(response.Ok());
}

TEST_F(HttpOverCurl, FailuresComeBackAsErrorsWithoutAStatus)
{
    // The held route would answer after five seconds, so a limit of 0.2 runs out first. The next
    // three are refused for their scheme, and the last names a port where no server is expected to
    // listen.
    const struct {
        HttpRequest request;
        const char* error;
    } cases[] = {
        {{.url = server.Url("/hold"), .timeoutSeconds = 0.2}, "timed out"},
        {{.url = "file:///etc/passwd"}, "only http and https"},
        {{.url = "ftp://127.0.0.1/x"}, "only http and https"},
        {{.url = "no address at all"}, "only http and https"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
    };
    for (const auto& c : cases) {
        auto response = Send(c.request);
        EXPECT_EQ(response.status, 0) << c.request.url;
        EXPECT_THAT(response.error, ::testing::HasSubstr(c.error)) << c.request.url;
    }
    // The timed-out request alone lasts about 200 ms, so a step that waited for it would break
    // this bound.
    EXPECT_LT(frames.longest, 100ms);
}

TEST_F(HttpOverCurl, DestroyingTheAwaitingOwnerCancelsTheTransfer)
{
    std::vector<std::string> seen;
    auto owner = std::make_unique<engine::TaskScope>();
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // copies of its parameters, while captures would die with the temporary lambda at the end of
    // this statement.
    owner->Start([](engine::HttpClient* client, std::string url, std::vector<std::string>* seen) -> Task<> {
        auto response = co_await client->Send({.url = url});
        seen->push_back(response.Text());
    }(&client, server.Url("/hold"), &seen));
    // Waits until the server holds the request, so the owner is destroyed in the middle of a
    // transfer and not before it began.
    StepUntil([&] { return server.Held() == 1; });
    EXPECT_EQ(http.InFlight(), 1u);

    owner.reset();
    // The count drops at once, with no frame stepped in between.
    EXPECT_EQ(http.InFlight(), 0u);
    // A few more frames, in which a coroutine wrongly resumed would add its text to the list.
    for (int i = 0; i < 5; ++i)
        frames.scheduler.Step(0.016);
    EXPECT_TRUE(seen.empty());
}

TEST_F(HttpOverCurl, ACancelledTokenEndsTheWaitAndTheTransfer)
{
    engine::CancellationSource cancel;
    auto task = client.Send({.url = server.Url("/hold")}, cancel.Token());
    StepUntil([&] { return server.Held() == 1; });
    cancel.Cancel();
    // Running what is ready is enough to end the wait; the server is still holding its answer.
    frames.scheduler.RunReady();
    ASSERT_TRUE(task.Done());
    // Cancelling surfaces as an exception, unlike a failed transfer, which comes back as a
    // response with an error text.
    EXPECT_THROW(task.Result(), engine::OperationCancelled);
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(HttpsOverCurl, ChecksTheCertificateAgainstTheSystemOrTheGivenAuthority)
{
    fixtures::LoopbackCertificate certificate;
    if (!certificate.Make())
        GTEST_SKIP() << "openssl could not make a certificate";
    const auto& cert = certificate.cert;
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), certificate.key.c_str()), "https");
    Frames frames;

    // The server's own certificate, given as the authority, is the case that must succeed. A path
    // to a missing file must fail with that file's name in the error, not pass unnoticed.
    const struct {
        std::string caFile;
        const char* error;
    } cases[] = {
        {"", "certificate"},
        {(certificate.folder / "missing.pem").string(), "missing.pem"},
        {cert, ""},
    };
    for (const auto& c : cases) {
        // The authority is fixed when the transport is made, so each case builds its own, while
        // the server and the frames are shared.
        platform::CurlHttp http(c.caFile);
        engine::HttpClient client(http);
        auto response = frames.Send(client, {.url = server.Url("/hello")});
        // Looks at the first character of the expected error: a case without one takes the branch
        // for success.
        if (*c.error) {
            EXPECT_EQ(response.status, 0) << c.caFile;
            EXPECT_THAT(response.error, ::testing::HasSubstr(c.error)) << c.caFile;
        } else {
            EXPECT_TRUE(response.Ok()) << response.error;
            EXPECT_EQ(response.Text(), "hello");
        }
    }
}
