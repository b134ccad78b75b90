// Speech for a device with no microphone: every recording fails at once, and the exercise goes on without it.
#pragma once
#include "engine/ports/Speech.h"

#include <utility>

namespace mibble::platform {

class NullSpeech final : public engine::ISpeechRecognizer {
public:
    void Start(std::string expectedWord, std::vector<std::string> vocabulary) override;
    void Stop() override {}
    std::vector<engine::RecognitionMessage> Poll() override { return std::exchange(_messages, {}); }

private:
    std::vector<engine::RecognitionMessage> _messages;
};

} // namespace mibble::platform
