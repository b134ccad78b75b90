// A loopback stand-in for every remote service that can refuse to behave: each request answers as its mode says.
#pragma once
#include "../Rig.h"

#include <condition_variable>

namespace mibble::fixtures {

// Garbage arrives with status 200, so only its content gives it away; CutShort and Stall fail
// during the transfer.
enum class CollectorMode { Ok, Error500, Garbage, CutShort, Stall };

// Handlers run on server threads while the test thread switches the mode and reads the results, so
// everything they share is guarded by the mutex.
class Collector {
public:
    // A port that refuses connections until a collector is started on it.
    static int RefusingPort()
    {
        // The probe's server stops when this returns, which leaves a port number that was free a
        // moment ago. A Collector can be started on it later; StartOn throws if something else has
        // taken it by then.
        Loopback probe;
        probe.Start();
        return probe.Port();
    }

    explicit Collector(int port = 0)
    {
        // Builds a handler that records into the given list. The list is a member and is held by
        // reference, while the answer is copied because the handler outlives this call.
        auto handle = [this](std::vector<engine::json::Value>& bodies, std::string answer = {}) {
            return [this, &bodies, answer](const httplib::Request& request, httplib::Response& response) {
                CollectorMode mode;
                {
                    // The mode is copied and the lock released before the switch, since the Ok and
                    // Stall cases lock the same non-recursive mutex again.
                    std::lock_guard lock(mutex);
                    mode = this->mode;
                    authorization = request.get_header_value("Authorization");
                }
                switch (mode) {
                case CollectorMode::Ok: {
                    std::lock_guard lock(mutex);
                    // A GET has no body and parsing an empty one would throw, so nothing is
                    // recorded for it. Bodies are kept in Ok mode only, so a recorded item is one
                    // the collector accepted.
                    if (!request.body.empty())
                        bodies.push_back(engine::json::Value::parse(request.body));
                    if (!answer.empty())
                        response.set_content(answer, "application/json");
                    return;
                }
                case CollectorMode::Error500: response.status = 500; return;
                case CollectorMode::Garbage: response.set_content("<html>", "text/html"); return;
                case CollectorMode::CutShort:
                    // The header promises 1000 bytes, but 5 are written; returning false makes the
                    // server break off the transfer.
                    response.set_content_provider(1000, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                        sink.write("{\"a\":", 5);
                        return false;
                    });
                    return;
                case CollectorMode::Stall: {
                    std::unique_lock lock(mutex);
                    // The wait gives up the mutex, so the test can still change the mode or read
                    // results. After 12 seconds the request gets an empty 200, so a stall counts
                    // as a failure only for a client that gives up sooner.
                    released.wait_for(lock, std::chrono::seconds(12), [this] { return server.stopping.load(); });
                    return;
                }
                }
            };
        };
        server.server->Post("/collector/event", handle(events));
        server.server->Post("/collector/user-property", handle(userProps));
        server.server->Get("/json", handle(gets, R"({"countryCode": "DE", "city": "Berlin"})"));
        server.server->Get("/api/v1.0/config", handle(gets, R"({"remote_config": {"parameters": [], "conditions": []}, "experiments": []})"));
        if (port)
            server.StartOn(port);
        else
            server.Start();
    }
    ~Collector()
    {
        // Wakes stalled handlers before the server member is destroyed, as its join would
        // otherwise wait out the rest of their 12 seconds.
        server.stopping = true;
        released.notify_all();
    }
    void Set(CollectorMode next)
    {
        std::lock_guard lock(mutex);
        mode = next;
    }
    std::vector<engine::json::Value> Events()
    {
        std::lock_guard lock(mutex);
        return events;
    }
    std::vector<engine::json::Value> UserProps()
    {
        std::lock_guard lock(mutex);
        return userProps;
    }
    // Event names in the order they arrived, over every request.
    std::vector<std::string> EventNames()
    {
        // Events() takes the lock and returns a copy, so this must not hold the mutex itself:
        // locking it twice on one thread would deadlock.
        std::vector<std::string> names;
        for (const auto& body : Events())
            for (const auto& event : body["events"])
                names.push_back(event["event_name"]);
        return names;
    }

    Loopback server;
    std::mutex mutex;
    std::condition_variable released;
    CollectorMode mode = CollectorMode::Ok;
    std::string authorization;
    // One entry per accepted request, not per event; a single body can carry several events.
    std::vector<engine::json::Value> events;
    std::vector<engine::json::Value> userProps;
    std::vector<engine::json::Value> gets;
};

} // namespace mibble::fixtures
