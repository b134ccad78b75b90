/*
 * Start queues an error text and then the Audio error code as a decimal string, for the next Poll
 * to hand over.
 */
#include "platform/speech/NullSpeech.h"

namespace mibble::platform {

void NullSpeech::Start(std::string, std::vector<std::string>)
{
    _messages.push_back({engine::RecognitionMessageKind::ErrorMessage, "no microphone"});
    _messages.push_back({engine::RecognitionMessageKind::Error, std::to_string(static_cast<int>(engine::RecognitionError::Audio))});
}

} // namespace mibble::platform
