// Hands out sound sources and takes them back. Voices are reused; sources are not, so the handle of a released
// source goes dead and a second release cannot reach the next user.
#pragma once
#include "engine/audio/SoundSource.h"

#include <array>
#include <memory>
#include <vector>

namespace mibble::engine {

class SoundPool {
public:
    explicit SoundPool(IAudio& audio) : _audio(audio) {}
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // A stopped source without a clip, at full volume, played once.
    Weak<SoundSource> Acquire(MixerGroup group);
    // Stops the source and takes it back. A dead handle is ignored.
    void Release(const Weak<SoundSource>& source);

    bool AnyPlaying(MixerGroup group) const;
    std::size_t InUse() const { return _inUse.size(); }

private:
    IAudio& _audio;
    std::vector<std::unique_ptr<SoundSource>> _inUse;
    std::array<std::vector<std::unique_ptr<IVoice>>, kMixerGroupCount> _freeVoices;
};

} // namespace mibble::engine
