// The one way the app gets, plays, pauses and gives back sounds. Sources come by the source ids of the audio
// list; playing and waiting hold while the app is paused.
#pragma once
#include "engine/audio/SoundSource.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <string>

namespace mibble::services::audio {

using SourceHandle = engine::Weak<engine::SoundSource>;
// Asked before playing, and on every check of a wait; false ends the play or the wait.
using AdditionalCondition = std::function<bool()>;

enum class IgnorePause : bool { No, Yes };

class IAudioService {
public:
    virtual ~IAudioService() = default;

    // An unknown id is no error: it gives a source without a clip at volume 0.6.
    virtual SourceHandle GetSource(const std::string& sourceId) = 0;
    // The handle goes dead; releasing it again does nothing.
    virtual void ReleaseSource(SourceHandle source) = 0;
    // Completes when the sound starts, or at once when there is nothing to play or the condition says no.
    virtual engine::Task<> PlayAudio(SourceHandle source, AdditionalCondition additionalCondition) = 0;
    virtual void PauseAudio(SourceHandle source) = 0;
    virtual void UnpauseAudio(SourceHandle source) = 0;
    // Completes on the first frame at which the sound counts as finished.
    virtual engine::Task<> WaitForAudioFinish(SourceHandle source, AdditionalCondition additionalCondition) = 0;
    virtual bool CheckForAudioFinish(SourceHandle source, IgnorePause ignorePause, AdditionalCondition additionalCondition) = 0;
    // For a track kept encoded until it plays: begins decoding it now, so that its play need not wait; and lets its
    // samples go once it is not playing. Other sources have nothing to do.
    virtual void Preload(SourceHandle) {}
    virtual void Unload(SourceHandle) {}
    // 0..1, from silent to full; outside that, the nearer bound.
    virtual void SetMusicLevel(float level) = 0;
    virtual void SetSFXLevel(float level) = 0;

    // Called with the source id of every sound that starts.
    [[nodiscard]] virtual engine::Subscription OnSoundStarted(std::function<void(const std::string&)> observer) = 0;
};

} // namespace mibble::services::audio
