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
    // and leaves the player unprepared. The stream opens on its own thread while a frame goes by, and the task
    // ends at the next frame, waiting there for the first picture if it is late: never on another frame.
    Task<> Prepare(std::string path);
    bool Prepared() const { return _stream != nullptr; }

    void SetLooping(Looping looping);
    // From where it stands; from the start again when a video played once has ended. A damaged sound track is
    // logged and unprepares the player.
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
    // The track is taken at the first Play, by when it has long been decoded beside the pictures.
    bool TakeSound();
    void StartSound();

    IVideo& _video;
    SoundPool& _sounds;
    MixerGroup _soundGroup;
    std::unique_ptr<IVideoStream> _stream;
    std::string _path;
    Weak<SoundSource> _sound;
    bool _soundTaken = false;
    PlayClock _clock;
    Image _frame;
};

} // namespace mibble::engine
