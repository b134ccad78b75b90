// The background music: an endless playlist of audio sources from a random first track, each played to its end with
// a short silence between. Project-wide, so the playlist goes on through the games.
#pragma once
#include "engine/tasks/Task.h"
#include "services/audio/IAudioService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mibble::engine {
class IRandom;
}

namespace mibble::flow {

class BackgroundAudioPlayer {
public:
    static constexpr double DelayBetweenTrack = 0.150;
    // Seconds before a track's end at which the next begins decoding.
    static constexpr double DecodeAhead = 10.0;

    // Sources the audio service does not know, or gives without a clip, are passed over.
    BackgroundAudioPlayer(std::vector<std::string> audioId, float volume);
    ~BackgroundAudioPlayer();
    BackgroundAudioPlayer(const BackgroundAudioPlayer&) = delete;
    BackgroundAudioPlayer& operator=(const BackgroundAudioPlayer&) = delete;

    void Initialize(services::audio::IAudioService& audioService, engine::IRandom& random);
    // Starts the playlist unless it runs already.
    void Play();
    // Cleared, the track playing finishes and the next waits until it is set again.
    bool Enabled = false;
    int CurrentAudioIndex() const { return _currentAudioIndex; }

private:
    static engine::Task<> Loop(BackgroundAudioPlayer* player);
    void TakeSources();

    std::vector<std::string> _audioId;
    float _volume;
    services::audio::IAudioService* _audioService = nullptr;
    std::vector<services::audio::SourceHandle> _audioSources;
    int _currentAudioIndex = 0;
    std::uint64_t _firstDraw = 0;
    bool _sourcesTaken = false;
    bool _isPlaying = false;
    engine::TaskScope _tasks;
};

} // namespace mibble::flow
