// The device's voice: speaks a text aloud or into a sound file, and answers with messages named after the events
// ("onStart", "onDone", "onSynthesizeSpeech", "onSpeechRange", "onSettingResult", "onError", "onMessage").
#pragma once
#include <string>
#include <vector>

namespace mibble::engine {

struct SpeechMessage {
    std::string method;
    std::string text;
};

// Answers to a language setting, in "onSettingResult".
inline constexpr int LANG_AVAILABLE = 0;
inline constexpr int LANG_MISSING_DATA = -1;
inline constexpr int LANG_NOT_SUPPORTED = -2;

class ITextToSpeech {
public:
    virtual ~ITextToSpeech() = default;
    // Pitch and rate are factors of the voice's own, 0.5 to 2.
    virtual void Configure(const std::string& language, float pitch, float rate) = 0;
    // Replaces whatever is being spoken.
    virtual void Speak(const std::string& text) = 0;
    // Writes the spoken text to a sound file and names it in "onSynthesizeSpeech".
    virtual void Synthesize(const std::string& text) = 0;
    virtual void Stop() = 0;
    // The messages due by `now` on the frame clock, oldest first.
    virtual std::vector<SpeechMessage> Poll(double now) = 0;
};

} // namespace mibble::engine
