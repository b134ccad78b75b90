// Sound through OpenAL Soft: to the speaker, or to a loopback device that mixes on our clock, the same each run.
#pragma once
#include "engine/ports/Audio.h"

#include <functional>

namespace mibble::platform {

class OpenAlAudio final : public engine::IAudio {
public:
    // Throws std::runtime_error when no output device opens.
    static std::unique_ptr<OpenAlAudio> OpenSpeaker();
    // Renders interleaved stereo floats at `sampleRate`: exactly the frames of the frame clock at each Advance.
    static std::unique_ptr<OpenAlAudio> OpenLoopback(int sampleRate);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    std::shared_ptr<engine::SoundBuffer> Decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
    std::unique_ptr<engine::IVoice> CreateVoice(engine::MixerGroup group) override;
    void SetGroupGain(engine::MixerGroup group, float linear) override;
    void Advance(double now) override;
    void Suspend(bool suspended) override;

    // Loopback only: gets each rendered block. Without a sink the mix is rendered and dropped.
    using Sink = std::function<void(std::span<const float> interleavedStereo)>;
    void SetSink(Sink sink);

    struct Device;

private:
    explicit OpenAlAudio(std::shared_ptr<Device> device);
    std::shared_ptr<Device> _device;
};

// The speaker when one opens, otherwise silence that still keeps time (and says so in the log).
std::unique_ptr<engine::IAudio> OpenSpeakerOrSilence();

} // namespace mibble::platform
