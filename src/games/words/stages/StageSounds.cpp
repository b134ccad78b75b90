/*
 * Keeps a copy of each handle it gives out, so that pausing and releasing reach all the sources a
 * stage has taken.
 */
#include "games/words/stages/StageSounds.h"

namespace mibble::games::words {

services::audio::SourceHandle StageSounds::Take(const std::string& id, content::SoundRef clip, float volume)
{
    auto source = _audio.GetSource(id);
    if (source) {
        if (clip)
            source->SetClip(std::move(clip));
        // A share of what the source has now: 0.8 taken with 0.5 plays at 0.4.
        source->SetVolume(source->Volume() * volume);
    }
    // Drops handles that have gone dead since the last call, so the list does not grow with each
    // sound taken.
    std::erase_if(_held, [](const services::audio::SourceHandle& held) { return !held; });
    _held.push_back(source);
    return source;
}

void StageSounds::Release(services::audio::SourceHandle& source)
{
    if (source)
        _audio.ReleaseSource(source);
    source.Reset();
}

void StageSounds::ReleaseAll()
{
    for (auto& source : _held)
        Release(source);
    _held.clear();
}

void StageSounds::SetPause(bool paused)
{
    for (auto& source : _held) {
        if (!source)
            continue;
        if (paused)
            _audio.PauseAudio(source);
        else
            _audio.UnpauseAudio(source);
    }
}

} // namespace mibble::games::words
