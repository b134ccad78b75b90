// Stages in a running engine, over fakes of the services they lean on.
#pragma once
#include "MiniGameFakes.h"

#include "../navigation/NavigationFixture.h"
#include "PauseWorld.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/model/IMiniGame.h"
#include "minigame/stages/StageKit.h"

#include <map>

namespace mibble::minigame::testing {

// Sounds that take no time; it counts what is fetched, started and given back.
class SilentAudio final : public services::audio::IAudioService {
public:
    // Counts the fetches for each id and hands out an empty handle, as no sound is ever made.
    services::audio::SourceHandle GetSource(const std::string& id) override
    {
        ++fetched[id];
        return {};
    }
    void ReleaseSource(services::audio::SourceHandle) override { ++released; }
    engine::Task<> PlayAudio(services::audio::SourceHandle, services::audio::AdditionalCondition) override
    {
        ++played;
        co_return;
    }
    void PauseAudio(services::audio::SourceHandle) override {}
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    // Reports every sound as finished, so a stage that polls for the end moves on at once.
    bool CheckForAudioFinish(services::audio::SourceHandle, services::audio::IgnorePause, services::audio::AdditionalCondition) override { return true; }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }

    std::map<std::string, int> fetched;
    int released = 0;
    int played = 0;
};

// Outlives the scene, as the app's services do.
struct StageServices {
    // Shared with the home button below, so its events and "finished" stand in one list in the
    // order they happened. It is declared before the button, whose initialiser needs it.
    Journal stageEvents = std::make_shared<std::vector<std::string>>();
    PauseSwitch pause;
    SilentAudio audio;
    HomeButton home{stageEvents};
    engine::TweenRunner tweens;
};

// The services are the first base, so they are built before the engine and its scene and destroyed
// after them. A stage that signs off from the pause manager as it goes still finds it there;
// swapping the bases would break that.
class StageWorld : public StageServices, public navigation::testing::NavigationWorld {
public:
    StageWorld()
    {
        transit = &navigation::InstallStackNavigator(container, navigation::kTransitionNavigator, area,
            {BareTransition(engine, face)});
        // Tweens move with the engine's frames alone, so a test controls all animation by the
        // frames it runs.
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
    }
    StageKit Kit() { return {pause, audio, *transit, home, tweens}; }
    // Rounds to the nearest frame at 60 a second: 0.8 seconds is 48 frames.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
    void Start(IMiniGame& stage)
    {
        // The run is held in the stage's own tasks, not the world's, so it belongs to the stage
        // and not to the test.
        stage.StageTasks().Start(stage.StartState([this] { stageEvents->push_back("finished"); }));
    }
    // Hands over the list and leaves an empty one behind, so each event is seen once.
    std::vector<std::string> Events() { return std::exchange(*stageEvents, {}); }

    // A member of the derived class goes before both bases, so the frame callback is dropped while
    // the engine and the tweens still exist.
    engine::Subscription tick;
    navigation::StackNavigator* transit = nullptr;
};

} // namespace mibble::minigame::testing
