// The sound sources a stage holds: taken by id, paused and resumed together, each released once, and all of them
// released when the stage goes, so that leaving at any moment leaves no sound behind.
#pragma once
#include "content/provider/AssetData.h"
#include "services/audio/IAudioService.h"

#include <string>
#include <vector>

namespace mibble::games::words {

class StageSounds {
public:
    explicit StageSounds(services::audio::IAudioService& audio) : _audio(audio) {}
    ~StageSounds() { ReleaseAll(); }
    StageSounds(const StageSounds&) = delete;
    StageSounds& operator=(const StageSounds&) = delete;

    // A clip given replaces the configured one; the volume is a share of the configured volume.
    services::audio::SourceHandle Take(const std::string& id, content::SoundRef clip = {}, float volume = 1);
    // Releases the source and forgets the handle; a dead or empty handle is left alone.
    void Release(services::audio::SourceHandle& source);
    void ReleaseAll();
    // Only sources that play are paused, and only paused ones resume.
    void SetPause(bool paused);

    services::audio::IAudioService& Audio() { return _audio; }

private:
    services::audio::IAudioService& _audio;
    std::vector<services::audio::SourceHandle> _held;
};

} // namespace mibble::games::words
