// A back end that only remembers what it was told, so engine tests can see what reached the device.
#pragma once
#include "engine/ports/Audio.h"

#include <array>
#include <string>
#include <vector>

namespace mibble::fixtures {

// The voices write into one shared list, so the order of play and pause is kept across every voice
// made here. Gains, clock and suspension keep just the last value told.
class FakeAudio final : public engine::IAudio {
public:
    struct Voice final : engine::IVoice {
        // Holds a plain reference to its maker, so a voice must not outlive the FakeAudio that
        // created it.
        explicit Voice(FakeAudio& owner) : audio(owner) {}
        void SetBuffer(std::shared_ptr<const engine::SoundBuffer> b) override { buffer = std::move(b); }
        void SetVolume(float linear) override { volume = linear; }
        void SetLooping(engine::Looping) override {}
        // std::to_string writes six decimals and the first four characters are kept: 0.4 becomes
        // "0.400000" and is noted as "play 0.40". Offsets below ten are thus cut to two decimals,
        // not rounded.
        void Play(double offset) override { audio.calls.push_back("play " + std::to_string(offset).substr(0, 4)); }
        void Pause() override { audio.calls.push_back("pause"); }
        void Stop() override {}
        FakeAudio& audio;
        std::shared_ptr<const engine::SoundBuffer> buffer;
        float volume = 1;
    };

    std::shared_ptr<engine::SoundBuffer> Decode(std::span<const std::uint8_t>, const std::string&) override { return nullptr; }
    std::unique_ptr<engine::IVoice> CreateVoice(engine::MixerGroup) override
    {
        ++voicesMade;
        return std::make_unique<Voice>(*this);
    }
    void SetGroupGain(engine::MixerGroup group, float linear) override { gains[static_cast<std::size_t>(group)] = linear; }
    void Advance(double now) override { advancedTo = now; }
    void Suspend(bool held) override { suspended = held; }

    int voicesMade = 0;
    bool suspended = false;
    std::array<float, engine::kMixerGroupCount> gains{};
    double advancedTo = 0;
    std::vector<std::string> calls;
};

// `seconds` of a constant level, mono at 1000 Hz, so lengths come out round.
inline std::shared_ptr<engine::SoundBuffer> Level(double seconds, float level = 0.5f)
{
    auto buffer = std::make_shared<engine::SoundBuffer>();
    buffer->sampleRate = 1000;
    // Both casts cut off the fraction: one second gives 1000 samples, and the default level gives
    // 0.5 * 32767 = 16383.5, stored as 16383.
    buffer->samples.assign(static_cast<std::size_t>(seconds * 1000), static_cast<std::int16_t>(level * 32767));
    return buffer;
}

} // namespace mibble::fixtures
