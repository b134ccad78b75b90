/*
 * Keeps a video's picture and sound on one clock. Prepare opens the stream and stores the first
 * picture, Play takes the sound track and runs the clock, and UpdateFrame fetches the picture for
 * the clock's time. Close returns the player to the unprepared state, and damage found in the
 * sound or pictures leads there too.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {
// The track cut or padded with silence to the pictures' length, so a looping video's sound loops with it.
std::shared_ptr<const SoundClip> FittedSound(const SoundBuffer& track, double seconds)
{
    auto fitted = std::make_shared<SoundBuffer>(track);
    auto frames = static_cast<std::size_t>(std::llround(seconds * track.sampleRate));
    // Samples count every channel: 2 seconds of stereo at 48000 Hz is 96000 frames, so 192000
    // samples. The copy leaves the stream's own buffer untouched.
    fitted->samples.resize(frames * static_cast<std::size_t>(track.channels), 0);
    return std::make_shared<SoundClip>(std::move(fitted));
}
} // namespace

VideoPlayer::VideoPlayer(IVideo& video, SoundPool& sounds, MixerGroup soundGroup)
    : _video(video), _sounds(sounds), _soundGroup(soundGroup)
{
}

VideoPlayer::~VideoPlayer() { Close(); }

Task<> VideoPlayer::Prepare(std::string path)
{
    Close();
    auto stream = _video.Open(path);
    co_await NextFrame();
    Image first;
    // Decoded into a local, so an error thrown here leaves the player's members as they are.
    stream->FrameAt(0, first);
    // Another Prepare may have ended while this one waited: the latest to start wins.
    Close();
    _stream = std::move(stream);
    _path = std::move(path);
    _frame = std::move(first);
    _clock.SetLength(_stream->Duration());
    _clock.Seek(0);
}

void VideoPlayer::Close()
{
    // The source goes back to the pool before the handle to it is cleared. _frame is not reset, so
    // Frame still returns the last picture.
    _sounds.Release(_sound);
    _sound.Reset();
    _soundTaken = false;
    _stream.reset();
    _clock.Halt();
    _clock.SetLength(0);
}

void VideoPlayer::SetLooping(Looping looping)
{
    _clock.SetLooping(looping);
    if (_sound)
        _sound->SetLooping(looping);
}

void VideoPlayer::Play()
{
    // TakeSound comes last because it reads _stream, and on a damaged track it closes the player
    // and returns false.
    if (!_stream || IsPlaying() || !TakeSound())
        return;
    if (_clock.Ended())
        _clock.Seek(0);
    _clock.Run();
    StartSound();
}

void VideoPlayer::Pause()
{
    _clock.Halt();
    if (_sound)
        _sound->Pause();
}

void VideoPlayer::Stop()
{
    _clock.Halt();
    _clock.Seek(0);
    if (_sound)
        _sound->Stop();
}

void VideoPlayer::SetTime(double seconds)
{
    if (!_stream)
        return;
    _clock.Seek(std::clamp(seconds, 0.0, Duration()));
    // While paused only the clock moves; the next Play starts the sound from there.
    if (IsPlaying())
        StartSound();
}

bool VideoPlayer::TakeSound()
{
    if (_soundTaken)
        return true;
    std::shared_ptr<const SoundBuffer> track;
    try {
        track = _stream->Sound();
    } catch (const MediaError& error) {
        Log::Error("{}", error.what());
        Close();
        return false;
    }
    // Set even when the video has no track, so later plays do not ask the stream again.
    _soundTaken = true;
    if (track) {
        _sound = _sounds.Acquire(_soundGroup);
        _sound->SetName(_path);
        _sound->SetClip(FittedSound(*track, Duration()));
        _sound->SetLooping(_clock.GetLooping());
    }
    return true;
}

void VideoPlayer::StartSound()
{
    // Always from the picture's position, so a pause, a seek or a wrap cannot leave the two apart.
    if (_sound)
        _sound->Play(Time());
}

bool VideoPlayer::UpdateFrame()
{
    if (!_stream)
        return false;
    try {
        return _stream->FrameAt(Time(), _frame);
    } catch (const MediaError& error) {
        Log::Error("{}", error.what());
        // With the stream gone, later calls return false at the top, so the error is logged once
        // and not every frame.
        Close();
        return false;
    }
}

} // namespace mibble::engine
