/*
 * Plays a list of tracks in an endless round from a randomly drawn first one. Initialize must come
 * first, since it stores the service and draws the number; the first Play then takes the sources
 * and starts the Loop coroutine. Enabled has to be set before Play, or Loop ends at its first
 * check.
 */
#include "flow/music/BackgroundAudioPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/ports/Clock.h"
#include "engine/tasks/Waits.h"

namespace mibble::flow {

BackgroundAudioPlayer::BackgroundAudioPlayer(std::vector<std::string> audioId, float volume)
    : _audioId(std::move(audioId)), _volume(volume)
{
}

BackgroundAudioPlayer::~BackgroundAudioPlayer()
{
    // The loop goes before the sources are released, since it holds a plain pointer to the player
    // and uses those sources.
    _tasks.CancelAll();
    if (_audioService)
        for (auto& source : _audioSources)
            _audioService->ReleaseSource(source);
}

void BackgroundAudioPlayer::Initialize(services::audio::IAudioService& audioService, engine::IRandom& random)
{
    _audioService = &audioService;
    Enabled = false;
    _isPlaying = false;
    _audioSources.clear();
    _sourcesTaken = false;
    // The first track is drawn now, in the app's order of draws; the sources wait for the first play, so that the
    // music's decoding does not hold up the start.
    if (!_audioId.empty())
        _firstDraw = random.Next();
}

void BackgroundAudioPlayer::TakeSources()
{
    _sourcesTaken = true;
    for (const std::string& id : _audioId) {
        auto source = _audioService->GetSource(id);
        engine::SoundSource* playing = source.Get();
        if (!playing)
            continue;
        playing->SetVolume(_volume);
        _audioSources.push_back(std::move(source));
    }
    // The draw is reduced by the sources kept, not by the ids: with four ids, one of them unknown,
    // a draw of 11 gives 11 % 3 = 2, the last source.
    if (!_audioSources.empty())
        _currentAudioIndex = int(_firstDraw % _audioSources.size());
}

void BackgroundAudioPlayer::Play()
{
    if (!_sourcesTaken && _audioService)
        TakeSources();
    if (_isPlaying || _audioSources.empty())
        return;
    _isPlaying = true;
    _tasks.Start(Loop(this));
}

engine::Task<> BackgroundAudioPlayer::Loop(BackgroundAudioPlayer* player)
{
    auto* audio = player->_audioService;
    while (player->Enabled) {
        auto source = player->_audioSources[std::size_t(player->_currentAudioIndex)];
        int nextIndex = (player->_currentAudioIndex + 1) % int(player->_audioSources.size());
        auto next = player->_audioSources[std::size_t(nextIndex)];
        co_await audio->PlayAudio(source, {});
        // Stays false while Enabled is cleared, which holds the loop on the current track. Cleared
        // during the silence instead, the loop ends and needs a new Play.
        auto finished = [player, audio, source] {
            return player->Enabled && audio->CheckForAudioFinish(source, services::audio::IgnorePause::Yes, {});
        };
        // The next track decodes while this one ends, so that it starts on time.
        co_await engine::WaitUntil([finished, source] {
            // For a track of 180 seconds this holds once it is past 170; for one shorter than ten
            // seconds it holds at once.
            auto* playing = source.Get();
            return finished() || (playing && playing->Clip() && playing->Clip()->Length() - playing->Time() < DecodeAhead);
        });
        audio->Preload(next);
        co_await engine::WaitUntil(finished);
        // With a single source the next track is this one, so it must stay loaded.
        if (!(next == source))
            audio->Unload(source);
        player->_currentAudioIndex = nextIndex;
        co_await engine::Delay(DelayBetweenTrack);
    }
    player->_isPlaying = false;
}

} // namespace mibble::flow
