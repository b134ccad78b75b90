// Plays a video on the frame clock: the picture for the renderer, the sound track through a sound source.
#pragma once
#include "engine/audio/PlayClock.h"
#include "engine/audio/SoundSource.h"
#include "engine/ports/Video.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace mibble::engine {

class SoundPool;

class VideoPlayer {
public:
    VideoPlayer(IVideo& video, SoundPool& sounds, MixerGroup soundGroup);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Opens the file and shows its first picture, stopped at the start. A bad file ends the task with MediaError
    // and leaves the player unprepared. Done within the call: opening on another thread would make the frame on
    // which it ends differ from run to run.
    Task<> Prepare(std::string path);
    bool Prepared() const { return _stream != nullptr; }

    void SetLooping(Looping looping);
    // From where it stands; from the start again when a video played once has ended.
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();
    bool IsPlaying() const { return _clock.Moving(); }

    double Time() const { return _clock.Position(); }
    // Clamped to the video; the picture follows at the next UpdateFrame.
    void SetTime(double seconds);
    double Duration() const { return _clock.Length(); }

    // Brings the picture to the current time. True when it changed, so a texture is uploaded only then.
    // A file found damaged mid-way is logged and unprepares the player.
    bool UpdateFrame();
    const Image& Frame() const { return _frame; }

private:
    void Close();
    void StartSound();

    IVideo& _video;
    SoundPool& _sounds;
    MixerGroup _soundGroup;
    std::unique_ptr<IVideoStream> _stream;
    Weak<SoundSource> _sound;
    PlayClock _clock;
    Image _frame;
};

} // namespace mibble::engine
