#include "platform/speech/NullSpeech.h"

namespace mibble::platform {

void NullSpeech::Start(std::string, std::vector<std::string>)
{
    _messages.push_back({engine::SpeechMessageKind::ErrorMessage, "no microphone"});
    _messages.push_back({engine::SpeechMessageKind::Error, std::to_string(static_cast<int>(engine::SpeechError::Audio))});
}

} // namespace mibble::platform
