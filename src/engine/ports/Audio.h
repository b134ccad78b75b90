// Sound: decoded clips, voices that play them, and mixer groups. A voice keeps time on the frame clock, so sounds
// run their length even where no speaker is.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mibble::engine {

enum class MixerGroup { Music, Effects, Voice };

// Decoded sound: interleaved float samples.
struct SoundBuffer {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;
    double Length() const { return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0.0; }
};

class IVoice {
public:
    virtual ~IVoice() = default;
    virtual void SetBuffer(std::shared_ptr<const SoundBuffer> buffer) = 0;
    virtual void SetVolume(float linear) = 0;
    virtual void SetLoop(bool loop) = 0;
    // Starts from `offsetSeconds` into the buffer.
    virtual void Play(double offsetSeconds) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;
    // Decodes a whole file (Ogg, WAV, FLAC, MP3). Throws on a corrupt or truncated file.
    virtual std::shared_ptr<SoundBuffer> Decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    virtual std::unique_ptr<IVoice> CreateVoice(MixerGroup group) = 0;
    // Linear gain of a whole group.
    virtual void SetGroupGain(MixerGroup group, float linear) = 0;
    // Mixes up to `now` seconds of the frame clock (a loopback device renders exactly that much).
    virtual void Advance(double now) = 0;
};

} // namespace mibble::engine
