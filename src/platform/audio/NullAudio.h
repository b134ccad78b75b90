// Sound for a machine with no speaker: clips still decode and the engine still times them; nothing is heard.
#pragma once
#include "engine/ports/Audio.h"

namespace mibble::platform {

class NullAudio final : public engine::IAudio {
public:
    std::shared_ptr<engine::SoundBuffer> Decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
    std::unique_ptr<engine::IVoice> CreateVoice(engine::MixerGroup group) override;
    void SetGroupGain(engine::MixerGroup, float) override {}
    void Advance(double) override {}
};

} // namespace mibble::platform
