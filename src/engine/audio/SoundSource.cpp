/*
 * Drives a device voice and a PlayClock together, with the clock as the authority on position.
 * Play and Unpause start the voice from where the clock stands, and Pause and Stop halt both. A
 * clip's end is read from the clock, so the state may still say Playing after the clip has run
 * out.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundClip.h"

#include <algorithm>

namespace mibble::engine {

SoundSource::SoundSource(std::unique_ptr<IVoice> voice, MixerGroup group) : _voice(std::move(voice)), _group(group)
{
    _voice->SetVolume(_volume);
    _voice->SetLooping(Looping::Once);
}

SoundSource::~SoundSource()
{
    // The pool moves the voice out of a source it releases, leaving null here.
    if (_voice)
        _voice->Stop();
}

void SoundSource::SetClip(std::shared_ptr<const SoundClip> clip)
{
    Stop();
    _clip = std::move(clip);
    _clock.SetLength(_clip ? _clip->Length() : 0.0);
    _voice->SetBuffer(_clip ? _clip->Buffer() : nullptr);
}

void SoundSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.f, 1.f);
    _voice->SetVolume(_volume);
}

void SoundSource::SetLooping(Looping looping)
{
    _clock.SetLooping(looping);
    _voice->SetLooping(looping);
}

void SoundSource::Play(double fromSeconds)
{
    if (!_clip)
        return;
    // The clock seeks first, as it clamps or wraps the start that the voice is then given.
    _clock.Seek(fromSeconds);
    _clock.Run();
    _state = State::Playing;
    _voice->Play(_clock.Position());
}

void SoundSource::Pause()
{
    if (!IsPlaying())
        return;
    _clock.Halt();
    _state = State::Paused;
    _voice->Pause();
}

void SoundSource::Unpause()
{
    if (_state != State::Paused)
        return;
    _clock.Run();
    _state = State::Playing;
    // Starting again from our own position keeps the device in step with the frame clock.
    _voice->Play(_clock.Position());
}

void SoundSource::Stop()
{
    _clock.Halt();
    _clock.Seek(0);
    _state = State::Stopped;
    _voice->Stop();
}

bool SoundSource::IsPlaying() const { return _state == State::Playing && !_clock.Ended(); }

double SoundSource::Time() const { return IsPlaying() || IsPaused() ? _clock.Position() : 0.0; }

} // namespace mibble::engine
