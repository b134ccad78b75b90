/*
 * Tests the two real network status adapters: one that only asks a reachability query and one that
 * also downloads a status file. The query reads a flag that the test flips, and the file comes
 * from a small HTTP server on loopback running on its own thread. Two kinds of time are involved:
 * Step moves the virtual clock for the polling intervals, while PumpUntil lets real time pass so
 * that transfers can finish. Each change an adapter reports is collected in a list, so repeated or
 * missing reports show up.
 */
#include "../ServiceFakes.h"
#include "engine/net/HttpClient.h"
#include "platform/http/CurlHttp.h"
#include "services/app_state/network/NetworkRequestStatusAdapter.h"
#include "services/app_state/network/NetworkSystemStatusAdapter.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace mibble;
using namespace mibble::services::app_state;

namespace {

// A status file on loopback whose answer the test sets.
class StatusServer {
public:
    StatusServer()
    {
        _server.Get("/status", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.status = status;
            response.set_content("ok", "text/plain");
        });
        // Lets the system pick a free port, so runs side by side don't collide.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the server listens is lost, and the join would wait for ever.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StatusServer()
    {
        // Stopping makes the listen call on the thread return; without it the join would never
        // end.
        _server.stop();
        _thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Atomic because the server's thread uses both while the test sets and reads them.
    std::atomic<int> status = 200;
    std::atomic<int> requests = 0;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

struct Adapters : ::testing::Test {
    // Steps short frames until the condition holds; real time passes for the transfers.
    template <typename F> void PumpUntil(F done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            running.engine.Frame(0.002);
        }
        // Asks once more after the loop, so running into the ten second deadline fails the test
        // here instead of hanging it.
        EXPECT_TRUE(done());
    }
    bool Await(engine::Task<bool> task)
    {
        PumpUntil([&] { return task.Done(); });
        // The result is read only from a finished task; a timeout gives false, on top of the
        // failure already noted.
        return task.Done() && task.Result();
    }
    engine::Subscription Record(INetworkStatusAdapter& adapter)
    {
        return adapter.AddStatusChangeListener([this](bool connected) { reports.push_back(connected); });
    }

    fixtures::RunningEngine running;
    bool reachable = true;
    // Reads the flag at each call, so flipping it in a test takes effect at the adapter's next
    // query.
    ReachabilityQuery query = [this] { return reachable; };
    std::vector<bool> reports;
};

TEST_F(Adapters, SystemAdapterTestsAtOnceAndReportsEachChangeOnce)
{
    NetworkSystemStatusAdapter adapter(query, 7);
    auto listening = Record(adapter);
    EXPECT_TRUE(adapter.IsConnected());
    reachable = false;
    auto test = adapter.TestActualConnection(10);
    ASSERT_TRUE(test.Done());
    EXPECT_FALSE(test.Result());

    adapter.Start();
    // Tests at 0, 7, 14 and 21 s.
    running.Step(20);
    reachable = true;
    // At 20.5 s the change has not been noticed yet, as the next test is due at 21 s. The further
    // second below passes that point, and then the report arrives.
    running.Step(0.5);
    EXPECT_EQ(reports, std::vector<bool> { false });
    running.Step(1);
    EXPECT_EQ(reports, (std::vector<bool> { false, true }));

    adapter.Stop();
    reachable = false;
    // Long enough for two more intervals. The adapter keeps its last state, so no test ran after
    // Stop.
    running.Step(14);
    EXPECT_TRUE(adapter.IsConnected());
}

// A request adapter over a status file on loopback, with its reports recorded.
struct RequestAdapters : Adapters {
    StatusServer server;
    platform::CurlHttp curl;
    engine::HttpClient http { curl };
    NetworkRequestStatusAdapter adapter { http, server.Address(), query, 5, 7 };
    // Declared last, so listening ends before the adapter and the server are destroyed.
    engine::Subscription listening = Record(adapter);
};

TEST_F(RequestAdapters, OnlineOnlyWhenTheStatusFileDownloads)
{

    EXPECT_TRUE(Await(adapter.TestActualConnection(-1)));
    server.status = 503;
    EXPECT_FALSE(Await(adapter.TestActualConnection(3)));
    server.status = 404;
    EXPECT_FALSE(Await(adapter.TestConnection(3)));
    // One request for each of the three tests, so a failed download is not retried.
    EXPECT_EQ(server.requests, 3);
    // The first success gives no report because it changes nothing, and the second failure in a
    // row adds none.
    EXPECT_EQ(reports, std::vector<bool> { false });

    NetworkRequestStatusAdapter nowhere(http, "http://127.0.0.1:1", query, 5, 7);
    EXPECT_FALSE(Await(nowhere.TestActualConnection(2)));
}

TEST_F(RequestAdapters, OfflineWithinAFrameAndBackOnlyByDownload)
{
    adapter.Start();
    // The server counts a request before the client has its answer, so both conditions are needed
    // to know that the first download has ended and the wait for the next one has begun.
    PumpUntil([&] { return server.requests == 1 && http.InFlight() == 0; });
    reachable = false;
    // One short frame is enough: losing reachability takes the adapter offline without any
    // download.
    running.engine.Frame(0.002);
    EXPECT_FALSE(adapter.IsConnected());
    EXPECT_EQ(reports, std::vector<bool> { false });

    reachable = true;
    running.Step(1);
    // Being reachable again does not count as online; only a download brings that back.
    EXPECT_FALSE(adapter.IsConnected());
    // The loop's next download is due 7 s after the first one ended.
    running.Step(6.5);
    PumpUntil([&] { return adapter.IsConnected(); });
    EXPECT_EQ(reports, (std::vector<bool> { false, true }));
    // The first download and the one after the interval; the offline spell caused no extra
    // request.
    EXPECT_EQ(server.requests, 2);
    adapter.Stop();
}

TEST_F(RequestAdapters, WithNoStatusAddressNothingLeavesTheDevice)
{
    NetworkRequestStatusAdapter local(http, "", query, 5, 7);
    // With an empty address the answer comes straight from the reachability query, so the task is
    // finished without a frame.
    auto test = local.TestActualConnection(-1);
    ASSERT_TRUE(test.Done());
    EXPECT_TRUE(test.Result());
    EXPECT_EQ(http.InFlight(), 0u);
    EXPECT_EQ(server.requests, 0);
}

} // namespace
