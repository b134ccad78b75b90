/*
 * Hands out pooled sound sources set up from the audio list and plays them with respect for the
 * app's pause. A source gets its clip at once if the list has it decoded; otherwise an entry in
 * `_encoded` remembers its record until Preload or PlayAudio has it decoded. Entries are keyed by
 * the source's address, so lookups go through EncodedFor, which discards those left from an
 * earlier use of the same source. Waiting is done by polling once a frame.
 */
#include "services/audio/AudioService.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "services/configs/AudioClipContainer.h"
#include "services/pause/IPauseManager.h"

#include <algorithm>

namespace mibble::services::audio {

namespace {

float Decibels(float level)
{
    // The level maps linearly onto decibels: 0 gives -80, 0.5 gives -40 and 1 gives 0.
    float t = std::clamp(level, 0.f, 1.f);
    return AudioService::LOWER_SOUND_LEVEL + (AudioService::HIGHER_SOUND_LEVEL - AudioService::LOWER_SOUND_LEVEL) * t;
}

} // namespace

AudioService::AudioService(const configs::AudioClipContainer& config, engine::SoundPool& pool, pause::IPauseManager& pauseManager)
    : _masterMixer(config.MasterMixer()), _clips(config), _pool(pool), _pauseManager(pauseManager)
{
}

SourceHandle AudioService::GetSource(const std::string& sourceId)
{
    const auto& clips = _clips.Audios();
    auto record = std::find_if(clips.begin(), clips.end(), [&](const auto& r) { return r.sourceId == sourceId; });
    if (record == clips.end()) {
        auto source = _pool.Acquire(engine::MixerGroup::Effects);
        source->SetVolume(kUnknownSourceVolume);
        return source;
    }
    auto source = _pool.Acquire(record->group);
    // An encoded track leaves the source without a clip for now. The entry keeps a pointer into
    // the audio list, so that list must not be rebuilt while sources are out.
    if (record->clip)
        source->SetClip(record->clip);
    else if (record->encoded)
        _encoded[source.Get()] = {source, &*record, {}};
    source->SetLooping(record->loop);
    source->SetVolume(record->volume);
    source->SetName(record->sourceId);
    return source;
}

void AudioService::ReleaseSource(SourceHandle source)
{
    // The entry goes first, while the handle is still alive to give its key.
    _encoded.erase(source.Get());
    _pool.Release(source);
}

// The pointer leads into the map: other insertions leave it valid, but it dies when its entry is
// erased.
AudioService::Encoded* AudioService::EncodedFor(const SourceHandle& source)
{
    auto it = _encoded.find(source.Get());
    if (it == _encoded.end())
        return nullptr;
    // A source the pool took back without us: its place may be another's now.
    if (!(it->second.source == source)) {
        _encoded.erase(it);
        return nullptr;
    }
    return &it->second;
}

bool AudioService::Playable(const SourceHandle& source) { return source && (source->Clip() || EncodedFor(source)); }

void AudioService::Preload(SourceHandle source)
{
    // A valid future means that decoding has begun, so repeated calls do not start it twice.
    if (auto* encoded = EncodedFor(source); encoded && !source->Clip() && !encoded->decoding.valid())
        encoded->decoding = _clips.DecodeAside(*encoded->record);
}

void AudioService::Unload(SourceHandle source)
{
    // A paused source keeps its samples because it needs them to go on. Sources with ready clips
    // have no entry and are left alone.
    if (auto* encoded = EncodedFor(source); encoded && !source->IsPlaying() && !source->IsPaused()) {
        source->SetClip(nullptr);
        // Clearing the future lets a later Preload begin the decoding again.
        encoded->decoding = {};
    }
}

engine::Task<> AudioService::PlayAudio(SourceHandle source, AdditionalCondition additionalCondition)
{
    // The condition is asked once, before the wait for the pause to end, and not again afterwards.
    if (!Playable(source) || (additionalCondition && !additionalCondition()))
        co_return;
    while (_pauseManager.IsPaused())
        co_await engine::NextFrame();
    // Released while the pause held it back.
    if (!Playable(source))
        co_return;
    if (auto* encoded = EncodedFor(source); encoded && !source->Clip()) {
        // Does nothing if the decoding was already begun; otherwise it starts here, so that the
        // future is valid for get.
        Preload(source);
        // Begun well before (the playlist asks ahead), so this rarely waits; waiting here keeps a run repeatable.
        try {
            source->SetClip(encoded->decoding.get());
        } catch (const engine::MediaError& error) {
            engine::Log::Error("{}", error.what());
            // Without its entry and without a clip the source is no longer playable, so later
            // plays return at once instead of failing again.
            _encoded.erase(source.Get());
            co_return;
        }
        source->SetLooping(encoded->record->loop);
        // The source holds the clip now. Dropping the future keeps this entry from holding the
        // samples after Unload.
        encoded->decoding = {};
    }
    source->Play();
    _started.Fire(SoundStarted{source->Name()});
}

void AudioService::PauseAudio(SourceHandle source)
{
    // An encoded track that has not been played has no clip yet, so pausing it has no effect.
    if (source && source->Clip())
        source->Pause();
}

void AudioService::UnpauseAudio(SourceHandle source)
{
    if (source && source->Clip())
        source->Unpause();
}

engine::Task<> AudioService::WaitForAudioFinish(SourceHandle source, AdditionalCondition additionalCondition)
{
    // Checks before the first wait, so a sound that is already over completes this without losing
    // a frame.
    while (!CheckForAudioFinish(source, IgnorePause::No, additionalCondition))
        co_await engine::NextFrame();
}

bool AudioService::CheckForAudioFinish(SourceHandle source, IgnorePause ignorePause, AdditionalCondition additionalCondition)
{
    // The order of the checks matters: a refused condition or a missing clip ends a wait even
    // during the app's pause. An encoded track counts as finished until PlayAudio has given it its
    // clip, so await the play first.
    if (additionalCondition && !additionalCondition())
        return true;
    bool paused = ignorePause == IgnorePause::No && _pauseManager.IsPaused();
    if (!source || !source->Clip())
        return true;
    // During the pause a silent source is not taken for a finished one. With IgnorePause::Yes only
    // the source's own state decides.
    if (paused)
        return false;
    return !source->IsPlaying();
}

void AudioService::SetMusicLevel(float level) { _masterMixer.SetVolume(engine::MixerGroup::Music, Decibels(level)); }

// The effects switch silences everything that is not music: effects and the spoken prompts alike.
void AudioService::SetSFXLevel(float level)
{
    _masterMixer.SetVolume(engine::MixerGroup::Effects, Decibels(level));
    _masterMixer.SetVolume(engine::MixerGroup::Voice, Decibels(level));
}

engine::Subscription AudioService::OnSoundStarted(std::function<void(const std::string&)> observer)
{
    // Unwraps the private signal type, so observers see just the source id.
    return _started.Subscribe<SoundStarted>([observer = std::move(observer)](const SoundStarted& s) { observer(s.sourceId); });
}

} // namespace mibble::services::audio
