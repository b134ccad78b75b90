/*
 * Plays one sound as a single coroutine: wait for the pause to end, take a source, start it, then
 * wait for its finish.
 */
#include "minigame/stages/PlayToEnd.h"

#include "engine/tasks/Waits.h"
#include "services/pause/IPauseManager.h"

namespace mibble::minigame {

namespace {

// Lives in the coroutine's frame, so its destructor releases the source on a normal end, on an
// exception and when the task is destroyed. Copying is barred because two holders would release
// the same handle twice.
class HeldSource {
public:
    HeldSource(services::audio::IAudioService& audio, services::audio::SourceHandle source) : _audio(audio), _source(source) {}
    HeldSource(const HeldSource&) = delete;
    HeldSource& operator=(const HeldSource&) = delete;
    ~HeldSource() { _audio.ReleaseSource(_source); }
    services::audio::SourceHandle Handle() const { return _source; }

private:
    services::audio::IAudioService& _audio;
    services::audio::SourceHandle _source;
};

} // namespace

engine::Task<> PlayToEnd(services::audio::IAudioService* audio, services::pause::IPauseManager* pause, std::string id,
                         services::audio::SourceHandle* playing)
{
    co_await engine::WaitWhile([pause] { return pause->IsPaused(); });
    HeldSource source(*audio, audio->GetSource(id));
    if (playing)
        *playing = source.Handle();
    co_await audio->PlayAudio(source.Handle(), {});
    co_await audio->WaitForAudioFinish(source.Handle(), {});
}

} // namespace mibble::minigame
