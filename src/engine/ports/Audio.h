// Sound: decoded clips, voices that play them, and mixer groups. The engine keeps each voice's time on the frame
// clock, so sounds run their length even where no speaker is.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace mibble::engine {

enum class MixerGroup { Music, Effects, Voice };
inline constexpr int kMixerGroupCount = 3;

enum class Looping { Once, Forever };

// A picture, sound or video that cannot be read: missing, corrupt, truncated or of a kind we do not play.
struct MediaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decoded sound: interleaved samples. A back end whose device keeps its own copy may hand the samples over to it at
// decoding and keep only their count, so that a clip is not held twice.
struct SoundBuffer {
    virtual ~SoundBuffer() = default;
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    // Sixteen bits, as the speaker plays them: every clip stays decoded, and floats would take twice the memory.
    std::vector<std::int16_t> samples;
    virtual std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

class IVoice {
public:
    virtual ~IVoice() = default;
    // Null detaches the buffer.
    virtual void SetBuffer(std::shared_ptr<const SoundBuffer> buffer) = 0;
    virtual void SetVolume(float linear) = 0;
    virtual void SetLooping(Looping looping) = 0;
    // Starts from `offsetSeconds` into the buffer.
    virtual void Play(double offsetSeconds) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;
    // Decodes a whole file (Ogg Vorbis, WAV, FLAC, MP3). Throws MediaError on a corrupt or truncated file. May be
    // called from several threads at once.
    virtual std::shared_ptr<SoundBuffer> Decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // A voice may outlive the back end that made it.
    virtual std::unique_ptr<IVoice> CreateVoice(MixerGroup group) = 0;
    // Linear gain of a whole group.
    virtual void SetGroupGain(MixerGroup group, float linear) = 0;
    // Mixes up to `now` seconds of the frame clock (a loopback device renders exactly that much).
    virtual void Advance(double now) = 0;
    // While the app is hidden the speaker stops mixing, as a phone silences an app sent to the background; the
    // voices keep their places on the frame clock.
    virtual void Suspend(bool) {}
};

} // namespace mibble::engine
