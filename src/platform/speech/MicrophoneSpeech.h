// The device's microphone through SDL, open only between Start and Stop and only with the user's permission.
// Nothing heard is kept: samples live until their utterance is judged.
#pragma once
#include "engine/ports/Speech.h"
#include "platform/speech/SpeechWorker.h"

#include <functional>

namespace mibble::platform {

class MicrophoneSpeech final : public engine::ISpeechRecognizer {
public:
    // `permitted` is asked at every Start.
    MicrophoneSpeech(std::filesystem::path modelFolder, std::function<bool()> permitted);
    ~MicrophoneSpeech() override;

    void Start(std::string expectedWord, std::vector<std::string> vocabulary) override;
    void Stop() override;
    void Rest() override;
    std::vector<engine::RecognitionMessage> Poll() override { return _worker.Poll(); }

private:
    void Close();

    SpeechWorker _worker;
    std::function<bool()> _permitted;
    bool _audioReady = false;
    unsigned _device = 0;
};

} // namespace mibble::platform
