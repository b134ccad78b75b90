// The recogniser's own thread, the app's only one: audio goes in from whoever records, whole utterances are cut
// and judged there, and the frame loop collects the answers by polling, so decoding never holds up a frame.
#pragma once
#include "engine/ports/Speech.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>
#include <variant>

namespace mibble::platform {

class SpeechWorker {
public:
    // The model loads on the thread at the first Start; a model that fails to load makes every Start answer an error.
    explicit SpeechWorker(std::filesystem::path modelFolder);
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    void Start(std::string expectedWord, std::vector<std::string> vocabulary);
    // What was heard before, even while it is still being decoded, is dropped.
    void Stop();
    // Lets the model go until the next Start loads it again.
    void Rest();
    // 16 kHz mono from any thread; heard only between Start and Stop.
    void Feed(std::span<const float> samples);
    // Waits until everything fed so far has been judged.
    void Settle();

    void Post(engine::RecognitionMessage message);
    // An error as the recogniser reports it: why, for the log, then the code.
    void PostError(engine::RecognitionError code, const std::string& why);
    std::vector<engine::RecognitionMessage> Poll();

private:
    struct Begin {
        std::uint64_t generation;
        std::string expected;
        std::vector<std::string> vocabulary;
    };
    struct Audio {
        std::uint64_t generation;
        std::vector<float> samples;
    };
    struct Unload {};
    using Job = std::variant<Begin, Audio, Unload>;

    void Run(std::filesystem::path modelFolder);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _quitting = false;
    std::vector<engine::RecognitionMessage> _messages;
    std::atomic<std::uint64_t> _generation = 0;
    std::thread _thread;
};

} // namespace mibble::platform
