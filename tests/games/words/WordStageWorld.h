// The word stages in a running engine: the stage framework's fakes, sounds that take time, and a speech bridge
// over a recogniser the test speaks through.
#pragma once
#include "StageWorld.h"

#include "engine/tasks/Waits.h"
#include "services/input/IInputService.h"
#include "services/speech/SpeechToText.h"
#include "utils/events/ListenerList.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "../../platform/TempFolder.h"

namespace mibble::games::words::testing {

using namespace minigame::testing;

// Every sound lasts `seconds` of unpaused time; the journal holds the id of each one started.
class TimedAudio final : public services::audio::IAudioService {
public:
    explicit TimedAudio(services::pause::IPauseManager& pause) : _pause(pause) {}
    services::audio::SourceHandle GetSource(const std::string& id) override
    {
        // The id is journalled when the source is asked for, before a condition is looked at. A
        // sound that PlayAudio then declines is in `ids` but not in `started`, so the two can
        // differ in length.
        ids.push_back(id);
        return {};
    }
    void ReleaseSource(services::audio::SourceHandle) override { ++released; }
    engine::Task<> PlayAudio(services::audio::SourceHandle, services::audio::AdditionalCondition condition) override
    {
        // The condition is asked once, ahead of the pause wait. A sound that gets past it and
        // meets a pause is held here, and counts as started when the pause ends.
        if (condition && !condition())
            co_return;
        co_await engine::WaitWhile([this] { return _pause.IsPaused(); });
        ++started;
    }
    void PauseAudio(services::audio::SourceHandle) override {}
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition condition) override
    {
        // At the default 0.5 seconds and 1/60 a frame this takes about 30 unpaused frames. Paused
        // frames pass without lowering `left`, and the condition is asked again before each frame,
        // so a sound can end early, even during a pause.
        for (double left = seconds; left > 0 && (!condition || condition());) {
            co_await engine::NextFrame();
            if (!_pause.IsPaused())
                left -= 1.0 / 60;
        }
    }
    // Answers that the sound is over whatever the pause or the condition; the lasting of a sound
    // is played out in WaitForAudioFinish alone.
    bool CheckForAudioFinish(services::audio::SourceHandle, services::audio::IgnorePause, services::audio::AdditionalCondition) override { return true; }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }

    double seconds = 0.5;
    int started = 0;
    int released = 0;
    std::vector<std::string> ids;

private:
    services::pause::IPauseManager& _pause;
};

// What the child says, as the device's recogniser would report it.
struct ScriptedRecognizer final : engine::ISpeechRecognizer {
    void Start(std::string expectedWord, std::vector<std::string>) override
    {
        listening = true;
        starts.push_back(std::move(expectedWord));
    }
    void Stop() override { listening = false; }
    // Hands over what is pending and leaves the list empty, so a message is reported once.
    std::vector<engine::RecognitionMessage> Poll() override { return std::exchange(pending, {}); }
    // Queues text without looking at `listening`: it waits for the next Poll, even if it was
    // spoken before Start or after Stop.
    void Partial(std::string text) { pending.push_back({engine::RecognitionMessageKind::PartialResults, std::move(text)}); }

    bool listening = false;
    std::vector<std::string> starts;
    std::vector<engine::RecognitionMessage> pending;
};

// Pointer streams a test raises itself.
class Fingers final : public services::input::IInputService {
public:
    engine::Subscription AddPointerDownListener(services::input::PointerListener listener) override { return down.Add(std::move(listener)); }
    engine::Subscription AddPointerMoveListener(services::input::PointerListener listener) override { return move.Add(std::move(listener)); }
    engine::Subscription AddPointerUpListener(services::input::PointerListener listener) override { return up.Add(std::move(listener)); }
    utils::ListenerList<const services::input::InputPointer&> down, move, up;
};

class WordStageWorld : public StageWorld {
public:
    // Puts the timed audio into the kit. `transit` is dereferenced here, so it has to be set
    // before a stage asks for its kit.
    minigame::StageKit Kit() { return {pause, timedAudio, *transit, home, tweens}; }
    // Frames of a clock that moves, as the bridge's time-out reads real time.
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 0.5 seconds gives 30.5, cut to 30 frames, and
        // 0.01 gives 1.1, cut to one. The clock moves before the frame, so the frame already sees
        // the new time.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock.Sleep(kFrame);
            Frame();
        }
    }
    void Pause(bool paused) { pause.SetPause(paused, services::pause::PauseCallType::Default); }

    TimedAudio timedAudio{pause};
    Fingers input;
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    // Members are built in the order they are declared: `files` and `folder` must stay above the
    // preferences, and the preferences and the recogniser above the bridge that is given them.
    engine::PreferenceStore preferences{files, folder / "preferences.json"};
    ScriptedRecognizer recognizer;
    services::SpeechToText& bridge = services::SpeechToText::Instance(Root().GetScene(), recognizer, clock, preferences);
};

} // namespace mibble::games::words::testing
