// A content server on loopback whose files a test sets one by one, and can make refuse, stall or cut short.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace mibble::fixtures {

// Whole sends the body, Refuse answers 403, Stall holds the request and then answers 503, and
// CutShort announces the full length but sends half.
enum class Serve { Whole, Refuse, Stall, CutShort };

// Requests are answered on the server's own threads while the test sets files and reads counts on
// another, so _files, _hits and _stopped are touched under _mutex.
class ContentServer {
public:
    ContentServer()
    {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        // One request a connection, so that stopping never waits on an idle keep-alive.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, and binding before the thread starts makes Url() valid
        // once the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the server runs is lost, and the join would wait for ever.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ContentServer() { Stop(); }

    void Stop()
    {
        {
            std::lock_guard lock(_mutex);
            _stopped = true;
        }
        // A stalled answer waits on this signal. Without it, the stop below could wait up to 20
        // seconds for that request. A second Stop finds the thread already joined and skips the
        // rest, so the destructor may follow an explicit call.
        _release.notify_all();
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
    }
    // Setting a path again replaces its body and its way of being served, but keeps its hit count.
    void Set(const std::string& path, std::string body, Serve serve = Serve::Whole)
    {
        std::lock_guard lock(_mutex);
        _files[path] = {std::move(body), serve};
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(_mutex);
        // A path not asked for yet is added with 0, which leaves the sum in AllHits unchanged.
        return _hits[path];
    }
    int AllHits()
    {
        std::lock_guard lock(_mutex);
        int all = 0;
        for (const auto& [path, hits] : _hits)
            all += hits;
        return all;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    struct File {
        std::string body;
        Serve serve = Serve::Whole;
    };
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(_mutex);
        // Counted on arrival, before the lookup, so missing, refused and stalled requests are hits
        // too. The path comes already percent-decoded.
        ++_hits[request.path];
        auto it = _files.find(request.path);
        if (it == _files.end()) {
            response.status = 404;
            return;
        }
        File file = it->second;
        switch (file.serve) {
        case Serve::Whole:
            response.set_content(file.body, "application/octet-stream");
            break;
        case Serve::Refuse:
            response.status = 403;
            break;
        case Serve::Stall:
            // The wait gives up the mutex, so other requests and Set go on meanwhile.
            _release.wait_for(lock, std::chrono::seconds(20), [this] { return _stopped; });
            response.status = 503;
            break;
        case Serve::CutShort:
            // The first call, at offset 0, writes half the body; the next one fails, which ends
            // the answer early: 200 bytes of an announced 400. The body is captured by copy
            // because this runs after Answer has returned.
            response.set_content_provider(file.body.size(), "application/octet-stream",
                [body = file.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset > 0)
                        return false;
                    sink.write(body.data(), body.size() / 2);
                    return true;
                });
            break;
        }
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _release;
    bool _stopped = false;
    std::map<std::string, File> _files;
    std::map<std::string, int> _hits;
};

} // namespace mibble::fixtures
