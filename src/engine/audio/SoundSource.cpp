#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundClip.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {
// Frame steps add up with rounding error; a clip that has all but run its length has run it.
constexpr double kTimeSlack = 1e-9;

double Now() { return Scheduler::Current().Now(); }

Task<> WaitWhileSounding(Weak<SoundSource> source)
{
    co_await WaitWhile([source] { return source && (source->IsPlaying() || source->IsPaused()); });
}
} // namespace

SoundSource::SoundSource(std::unique_ptr<IVoice> voice, MixerGroup group) : _voice(std::move(voice)), _group(group)
{
    _voice->SetVolume(_volume);
    _voice->SetLooping(_looping);
}

SoundSource::~SoundSource()
{
    if (_voice)
        _voice->Stop();
}

void SoundSource::SetClip(std::shared_ptr<const SoundClip> clip)
{
    Stop();
    _clip = std::move(clip);
    _voice->SetBuffer(_clip ? _clip->Buffer() : nullptr);
}

void SoundSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.f, 1.f);
    _voice->SetVolume(_volume);
}

void SoundSource::SetLooping(Looping looping)
{
    // Keep the position: a source that starts looping mid-clip carries on from where it is.
    if (_state == State::Playing) {
        _offset = Time();
        _startedAt = Now();
    }
    _looping = looping;
    _voice->SetLooping(looping);
}

void SoundSource::Play(double fromSeconds)
{
    if (!_clip)
        return;
    double length = Length();
    fromSeconds = std::max(0.0, fromSeconds);
    if (_looping == Looping::Forever && length > 0)
        fromSeconds = std::fmod(fromSeconds, length);
    _offset = fromSeconds;
    _startedAt = Now();
    _state = State::Playing;
    _voice->Play(fromSeconds);
}

void SoundSource::Pause()
{
    if (!IsPlaying())
        return;
    _offset = Time();
    _state = State::Paused;
    _voice->Pause();
}

void SoundSource::Unpause()
{
    if (_state != State::Paused)
        return;
    _startedAt = Now();
    _state = State::Playing;
    // Starting again from our own position keeps the device in step with the frame clock.
    _voice->Play(_offset);
}

void SoundSource::Stop()
{
    _state = State::Stopped;
    _offset = 0;
    _voice->Stop();
}

double SoundSource::Length() const { return _clip ? _clip->Length() : 0.0; }

double SoundSource::RawPosition() const
{
    switch (_state) {
    case State::Stopped: return 0;
    case State::Paused: return _offset;
    case State::Playing: return _offset + (Now() - _startedAt);
    }
    return 0;
}

bool SoundSource::IsPlaying() const
{
    if (_state != State::Playing)
        return false;
    return _looping == Looping::Forever || RawPosition() < Length() - kTimeSlack;
}

double SoundSource::Time() const
{
    double position = RawPosition();
    double length = Length();
    if (_state == State::Playing && _looping == Looping::Forever && length > 0)
        return std::fmod(position, length);
    return position < length - kTimeSlack ? position : 0.0;
}

float SoundSource::Loudness() const { return IsPlaying() ? _clip->LoudnessAt(Time()) : 0.f; }

Task<> SoundSource::WaitForFinish() { return WaitWhileSounding(Weak<SoundSource>(this)); }

} // namespace mibble::engine
