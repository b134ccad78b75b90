/*
 * Owns the sources in use and lends out weak handles to them. A released source is destroyed while
 * its voice joins its group's free list. Acquire takes from that list before it asks the device
 * for a new voice.
 */
#include "engine/audio/SoundPool.h"

#include <algorithm>

namespace mibble::engine {

Weak<SoundSource> SoundPool::Acquire(MixerGroup group)
{
    auto& free = _freeVoices[static_cast<std::size_t>(group)];
    std::unique_ptr<IVoice> voice;
    if (free.empty()) {
        voice = _audio.CreateVoice(group);
    } else {
        voice = std::move(free.back());
        free.pop_back();
    }
    _inUse.push_back(std::make_unique<SoundSource>(std::move(voice), group));
    return Weak<SoundSource>(_inUse.back().get());
}

void SoundPool::Release(const Weak<SoundSource>& source)
{
    auto* target = source.Get();
    auto it = std::find_if(_inUse.begin(), _inUse.end(), [target](const auto& s) { return s.get() == target; });
    if (!target || it == _inUse.end())
        return;
    auto& released = **it;
    // Must come before the voice is moved out: it stops the voice and clears its buffer through
    // the source.
    released.SetClip(nullptr);
    _freeVoices[static_cast<std::size_t>(released.Group())].push_back(std::move(released._voice));
    _inUse.erase(it);
}

bool SoundPool::AnyPlaying(MixerGroup group) const
{
    return std::any_of(_inUse.begin(), _inUse.end(), [group](const auto& s) { return s->Group() == group && s->IsPlaying(); });
}

} // namespace mibble::engine
