// A microphone that hears sound files, for tests and the driver's `say FILE`. It hears only while started, as
// the real one does, and answers before Say returns, so a run on the virtual clock is the same every time.
#pragma once
#include "engine/ports/Speech.h"
#include "platform/speech/SpeechWorker.h"

namespace mibble::platform {

class FileSpeech final : public engine::ISpeechRecognizer {
public:
    explicit FileSpeech(std::filesystem::path modelFolder) : _worker(std::move(modelFolder)) {}

    void Start(std::string expectedWord, std::vector<std::string> vocabulary) override;
    void Stop() override;
    void Rest() override;
    std::vector<engine::RecognitionMessage> Poll() override { return _worker.Poll(); }

    // Plays a sound file into the microphone, with the room's quiet around it. Throws MediaError on a file
    // that does not decode.
    void Say(const std::filesystem::path& file);

private:
    SpeechWorker _worker;
    bool _listening = false;
};

} // namespace mibble::platform
