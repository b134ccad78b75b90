// Text to speech on Flite: one English voice, heard through the audio port and written as 16-bit WAV files.
#pragma once
#include "engine/ports/Audio.h"
#include "engine/ports/Files.h"
#include "engine/ports/TextToSpeech.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>

struct cst_voice_struct;

namespace mibble::platform {

class FliteSpeech final : public engine::ITextToSpeech {
public:
    // Synthesised files go to `outputFolder`, which is made when missing.
    FliteSpeech(engine::IAudio& audio, engine::IFileSystem& files, std::filesystem::path outputFolder);
    ~FliteSpeech() override;
    FliteSpeech(const FliteSpeech&) = delete;
    FliteSpeech& operator=(const FliteSpeech&) = delete;

    void Configure(const std::string& language, float pitch, float rate) override;
    void Speak(const std::string& text) override;
    void Synthesize(const std::string& text) override;
    void Stop() override;
    std::vector<engine::SpeechMessage> Poll(double now) override;

private:
    // Null, with an "onError" queued, when the text gives no sound.
    std::shared_ptr<engine::SoundBuffer> Render(const std::string& text);

    engine::IAudio& _audio;
    engine::IFileSystem& _files;
    std::filesystem::path _outputFolder;
    cst_voice_struct* _voice = nullptr;
    float _basePitch = 100;
    std::unique_ptr<engine::IVoice> _speaking;
    std::shared_ptr<engine::SoundBuffer> _spoken;
    // Seconds of sound still to run before "onDone"; timed from the first poll after it started.
    double _speakingLength = 0;
    double _speakingStarted = -1;
    bool _speakingNow = false;
    std::uint64_t _synthesized = 0;
    std::deque<engine::SpeechMessage> _messages;
};

// 16-bit PCM WAV bytes of a buffer.
std::vector<std::uint8_t> EncodeWav(const engine::SoundBuffer& sound);

} // namespace mibble::platform
