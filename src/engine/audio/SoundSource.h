// One playing sound: a clip on a voice of the device, timed on the frame clock rather than by the device.
#pragma once
#include "engine/audio/PlayClock.h"
#include "engine/core/Weak.h"
#include "engine/ports/Audio.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace mibble::engine {

class SoundClip;

class SoundSource : public Lifetime {
public:
    SoundSource(std::unique_ptr<IVoice> voice, MixerGroup group);
    ~SoundSource() override;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    // What the source plays for, so logs and the driver can tell sources apart.
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }
    MixerGroup Group() const { return _group; }

    // Stops what was playing. Null leaves the source without a clip.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    const std::shared_ptr<const SoundClip>& Clip() const { return _clip; }
    // Linear, 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetLooping(Looping looping);
    Looping GetLooping() const { return _clock.GetLooping(); }

    // Starts (or restarts) `fromSeconds` into the clip; without a clip, nothing happens.
    void Play(double fromSeconds = 0);
    // Holds the position until Unpause. Only a playing source pauses.
    void Pause();
    void Unpause();
    void Stop();

    // False once a clip played once has run its length, and while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip; 0 when stopped or run out.
    double Time() const;

private:
    friend class SoundPool;
    enum class State { Stopped, Playing, Paused };

    std::unique_ptr<IVoice> _voice;
    MixerGroup _group;
    std::string _name;
    std::shared_ptr<const SoundClip> _clip;
    float _volume = 1;
    State _state = State::Stopped;
    PlayClock _clock;
};

} // namespace mibble::engine
