/*
 * Decodes clips as usual but hands out voices that do nothing, so callers need no special case for
 * a machine without sound.
 */
#include "platform/audio/NullAudio.h"

#include "platform/audio/SoundDecoder.h"

namespace mibble::platform {

namespace {
// Remembers nothing, neither clip nor position; any call in any order is accepted.
class NullVoice final : public engine::IVoice {
public:
    void SetBuffer(std::shared_ptr<const engine::SoundBuffer>) override {}
    void SetVolume(float) override {}
    void SetLooping(engine::Looping) override {}
    void Play(double) override {}
    void Pause() override {}
    void Stop() override {}
};
} // namespace

std::shared_ptr<engine::SoundBuffer> NullAudio::Decode(std::span<const std::uint8_t> bytes, const std::string& name)
{
    return DecodeSound(bytes, name);
}

std::unique_ptr<engine::IVoice> NullAudio::CreateVoice(engine::MixerGroup) { return std::make_unique<NullVoice>(); }

} // namespace mibble::platform
