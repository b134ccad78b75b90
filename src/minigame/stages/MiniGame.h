// A stage that slides into view from the right, slides out to the left when it ends, and slides a little further
// before it is destroyed. Subclasses tell their story in StartState and call EndState when the child is done.
#pragma once
#include "engine/scene/Component.h"
#include "minigame/model/PauseRegistration.h"
#include "minigame/model/StageComponent.h"
#include "minigame/stages/StageKit.h"

#include <optional>
#include <string>

namespace mibble::minigame {

class MiniGame : public StageComponent<engine::Component> {
public:
    static constexpr double HideTime = 1.5;
    static constexpr float HideXMove = 45;

    explicit MiniGame(StageKit kit);

    // Template values; the defaults apply where a template sets none.
    double ShowTime = 0.7;
    float ShowXMove = 25;

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void DestroyContext() override;

protected:
    virtual engine::Task<> StartAnimation();
    virtual engine::Task<> FinishAnimation();
    // The move the stage makes once it has ended, before it is destroyed.
    virtual engine::Task<> RemovalAnimation();
    // Moves the stage to where it slides in from, so that a stage still readying its pieces over a few frames is
    // not seen half made; the slide in starts from there.
    void StandAside();
    // Waits for the pause to end, locks the home button, plays the exit and calls the finish action. A second
    // call does nothing, so a stage cannot finish twice.
    virtual void EndState();

    // For a stage that cannot be played: logs why and lets the child out, past the transition screen to the home
    // button.
    void CannotStart(const std::string& reason);
    // Registers the stage as a pause handler until it ends or dies.
    void RegisterPause(services::pause::IPauseHandler& handler);
    engine::Task<> PlayAudio(services::audio::SourceHandle source, services::audio::AdditionalCondition additionalCondition = {});
    void SetPauseStatus(services::audio::SourceHandle source, bool pauseStatus);

    StageKit& Kit() { return _kit; }
    bool Ending() const { return _endState; }

private:
    engine::Task<> End();
    engine::Task<> Removal();

    StageKit _kit;
    std::function<void()> _finishAction;
    PauseRegistration _pause;
    // Where the slide in ends, once the stage has stood aside.
    std::optional<glm::vec3> _place;
    bool _endState = false;
    bool _removing = false;
};

} // namespace mibble::minigame
