/*
 * Runs the client against an HTTP server on this machine and checks what is downloaded, applied,
 * reported and saved. `FetchConfig` makes sure a usable document is in the store, `Activate`
 * resolves that document into a config and reports newly assigned variants, and the assignments
 * are saved only once the report was accepted. The store outlives a restart of the rig, which lets
 * a test look at a second launch or plant a damaged state before the first. The SDK has to be
 * initialised before the client, or the client refuses to start.
 */
#include "../Rig.h"
#include "corvel/core/Invariant.h"
#include "corvel/vantrix/Vantrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using namespace std::chrono_literals;
using corvel::Vantrix;
using engine::json::Value;

namespace {

// A parameter picked by a condition on the device, and one under a 100 percent experiment.
const char* kDocument = R"({
  "remote_config": {
    "parameters": [
      {"id": 1, "key": "speed", "value": 1, "description": "", "conditions": [{"value": 2, "condition_id": 7}]},
      {"id": 2, "key": "color", "value": "red", "description": null, "conditions": []},
      {"id": 3, "key": "plain", "value": true, "description": "", "conditions": [{"value": false, "condition_id": 8}]}
    ],
    "conditions": [
      {"id": 7, "name": "tablets", "priority": 1, "performed_events": [],
       "segments": [{"id": 1, "type": "string", "option": "device_type", "condition": "=", "value": ["TABLET"]}]},
      {"id": 8, "name": "old", "priority": 2, "performed_events": [],
       "segments": [{"id": 2, "type": "version", "option": "app_version", "condition": "<", "value": ["1.0"]}]}
    ]
  },
  "experiments": [
    {"id": 12, "name": "colors", "description": "", "status": "running", "new_users_only": false, "percentage": 100,
     "segments": [], "performed_events": [],
     "variants": [{"id": 34, "name": "blue", "percentage": 100,
                   "parameters": [{"key": "color", "value": "blue", "use_default_value": false}]}]}
  ]
})";

// Stands in for the configuration service. The handlers run on the server's threads while the test
// reads the results on its own, so the counters and lists are guarded by `mutex`. The handlers are
// registered before the server starts.
struct ExperimentService {
    ExperimentService()
    {
        server.server->Get("/api/v1.0/config", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            ++configs;
            auth = request.get_header_value("Authorization");
            response.set_content(document, "application/json");
        });
        // The body is recorded whatever the answer will be, so a report that gets a 500 still
        // shows up in `Reports`.
        server.server->Post("/api/v1.0/experiment-variant", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            reports.push_back(request.body);
            response.status = reportStatus;
        });
        server.Start();
    }
    int Configs()
    {
        std::lock_guard lock(mutex);
        return configs;
    }
    // Returns a copy taken under the lock, so the caller can go through it while further requests
    // arrive.
    std::vector<std::string> Reports()
    {
        std::lock_guard lock(mutex);
        return reports;
    }
    fixtures::Loopback server;
    std::mutex mutex;
    std::string document = kDocument;
    int configs = 0;
    int reportStatus = 200;
    std::string auth;
    std::vector<std::string> reports;
};

struct VantrixClient : ::testing::Test {
    // Makes a fresh SDK and a client on it. The old client goes first because it was built on the
    // previous SDK object, so a reference returned by an earlier call is dead after the next one.
    Vantrix& Start(std::string url)
    {
        vantrix.reset();
        rig.Await(rig.MakeCorvel().Initialize("secret-token", false));
        vantrix = std::make_unique<Vantrix>(*rig.corvel, std::move(url));
        vantrix->Initialize();
        return *vantrix;
    }
    // The usual order for an app: fetch, then activate. The duration is in seconds; within it a
    // stored document is used without a download.
    corvel::VantrixConfig Activate(Vantrix& client, int cacheDuration = 3600)
    {
        rig.Await(client.FetchConfig(cacheDuration));
        return rig.Await(client.Activate());
    }
    // Ends one launch from the top down: the client, then the SDK it uses, then the rig. What was
    // stored stays for the next `Start`.
    void Restart()
    {
        vantrix.reset();
        rig.corvel->Dispose();
        rig.Restart();
    }

    // Members are destroyed from the last to the first, so the client is gone before the rig and
    // the service it talks to.
    ExperimentService service;
    fixtures::Rig rig;
    std::unique_ptr<Vantrix> vantrix;
};

} // namespace

TEST_F(VantrixClient, AServedConfigurationChangesWhatIsReadAndItsVariantHolds)
{
    auto config = Activate(Start(service.server.Url()));
    EXPECT_EQ(config.GetValue("speed").LongValue(), 2);       // this rig is a tablet
    EXPECT_EQ(config.GetValue("color").StringValue(), "blue");
    EXPECT_TRUE(config.GetValue("plain").BoolValue());        // 1.2.3 is not below 1.0
    EXPECT_EQ(service.auth, "Bearer secret-token");
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(service.Reports().size(), 1u);
    auto report = Value::parse(service.Reports()[0]);
    EXPECT_EQ(report["variants"], Value::parse(R"([{"experiment_id": 12, "variant_id": 34}])"));
    EXPECT_TRUE(report["idfa"].is_null());
    EXPECT_EQ(report["idfv"], "hashed-id");
    EXPECT_EQ(report.begin().key(), "idfa");

    // The assignment reaches the store with a delay, so time has to pass before it can be read
    // there.
    rig.Pass(0.6);
    EXPECT_EQ(rig.store->GetString("@CORVEL_SDK/VANTRIX/SV"), R"({"12":34})");

    // The next start reads the cache, keeps the variant and reports nothing.
    Restart();
    auto again = Activate(Start(service.server.Url()));
    EXPECT_EQ(again.GetValue("color").StringValue(), "blue");
    // Both counts stay at 1: the document is younger than 3600 seconds, and a variant read back
    // from the store is not a new assignment to report.
    EXPECT_EQ(service.Configs(), 1);
    EXPECT_EQ(service.Reports().size(), 1u);
}

TEST_F(VantrixClient, AFailedReportKeepsTheValuesButSavesNothing)
{
    service.reportStatus = 500;
    auto config = Activate(Start(service.server.Url()));
    EXPECT_EQ(config.GetValue("color").StringValue(), "blue");
    // The same wait after which a successful report does show up in the store, so its absence here
    // means it was not saved and not merely late.
    rig.Pass(0.6);
    EXPECT_FALSE(rig.store->Has("@CORVEL_SDK/VANTRIX/SV"));
}

TEST_F(VantrixClient, DownloadsOnlyWhenTheCacheIsStale)
{
    auto& client = Start(service.server.Url());
    auto now = rig.clock.Now();
    // A good document is in place for all cases, which leaves the fetch time as the only thing
    // that decides.
    rig.store->SetString("@CORVEL_SDK/VANTRIX/FC", kDocument);
    const struct {
        std::string fetchTime;
        // Age counts in whole seconds: 3600.9 reads as 3600 and is still within the limit, 3601 is
        // past it. A time that cannot be read counts as stale.
        bool downloads;
    } cases[] = {
        {std::to_string(corvel::UnixMilliseconds(now - 3600s - 900ms)), false},
        {std::to_string(corvel::UnixMilliseconds(now - 3601s)), true},
        {std::to_string(corvel::UnixMilliseconds(now + 60s)), true},   // a time from the future is no reason to trust it
        {"soon", true},
    };
    for (const auto& c : cases) {
        // Written while the client is already running, so the time has to be read from the store
        // on each fetch and not remembered from the start.
        rig.store->SetString("@CORVEL_SDK/VANTRIX/FT", c.fetchTime);
        int before = service.Configs();
        rig.Await(client.FetchConfig(3600));
        EXPECT_EQ(service.Configs() - before, c.downloads ? 1 : 0) << c.fetchTime;
        now = rig.clock.Now();
    }
}

TEST_F(VantrixClient, BrokenStoredStateIsDroppedNotFatal)
{
    rig.store->SetString("@CORVEL_SDK/VANTRIX/SV", "{oops");
    // Valid JSON this time, but with a key that is no id.
    rig.store->SetString("@CORVEL_SDK/VANTRIX/SE", R"({"x": true})");
    rig.store->SetString("@CORVEL_SDK/VANTRIX/FC", "not a document");
    // The stored time is fresh on purpose: a recent time does not save a document that cannot be
    // read, and the download still happens.
    rig.store->SetString("@CORVEL_SDK/VANTRIX/FT", std::to_string(corvel::UnixMilliseconds(rig.clock.Now())));
    // Has to exist before `Start`, or messages logged during initialisation would be missed.
    fixtures::LogCapture log;
    auto config = Activate(Start(service.server.Url()));
    EXPECT_EQ(service.Configs(), 1);
    EXPECT_EQ(config.GetValue("color").StringValue(), "blue");
    EXPECT_TRUE(log.Contains("VANTRIX/SV"));
}

TEST_F(VantrixClient, OfflineFirstRunFailsWithAnEmptyCacheAndWithoutAnAddressNothingIsAsked)
{
    // Port 1 on this machine, where no server is expected to listen, so the connection fails at
    // once.
    auto& offline = Start("http://127.0.0.1:1");
    EXPECT_THAT([&] { rig.Await(offline.FetchConfig(3600)); }, ::testing::ThrowsMessage<std::runtime_error>("Config cache is empty"));
    EXPECT_THROW(rig.Await(offline.Activate()), std::runtime_error);

    // This destroys the client behind `offline`, which must not be used from here on.
    auto& silent = Start("");
    EXPECT_THROW(rig.Await(silent.FetchConfig(3600)), std::runtime_error);
    EXPECT_EQ(rig.http.InFlight(), 0u);
    EXPECT_EQ(service.Configs(), 0);
}

TEST_F(VantrixClient, ADocumentOfTheWrongShapeFailsTheActivation)
{
    // In turn: no experiments at all, an object where the parameters should be a list, an
    // experiment with nothing but an id, and two parameters with the same key.
    for (const char* document : {R"({"remote_config": {"parameters": [], "conditions": []}})",
                                 R"({"remote_config": {"parameters": {}, "conditions": []}, "experiments": []})",
                                 R"({"remote_config": {"parameters": [], "conditions": []}, "experiments": [{"id": 1}]})",
                                 R"({"remote_config": {"conditions": [], "parameters": [
                                     {"id": 1, "key": "k", "value": 1, "description": "", "conditions": []},
                                     {"id": 2, "key": "k", "value": 2, "description": "", "conditions": []}]}, "experiments": []})"}) {
        // The document is planted straight in the cache, so `Activate` meets it without a fetch or
        // an address. EXPECT_THROW also accepts exceptions derived from the one it names.
        rig.store->SetString("@CORVEL_SDK/VANTRIX/FC", document);
        auto& client = Start("");
        EXPECT_THROW(rig.Await(client.Activate()), std::runtime_error) << document;
    }
}

TEST(VantrixWithoutSdk, RefusesToStart)
{
    fixtures::Rig rig;
    // Made but not initialised, which is the state the client has to notice. It logs the reason
    // and returns without throwing, leaving its storage unopened.
    rig.MakeCorvel();
    fixtures::LogCapture log;
    Vantrix client(*rig.corvel, "http://127.0.0.1:1");
    client.Initialize();
    EXPECT_TRUE(log.Contains("Vantrix require CorvelSdk initialization"));
    EXPECT_FALSE(client.Storage().IsInitialized());
}
