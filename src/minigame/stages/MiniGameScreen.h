// A stage that is a screen pushed on the game's navigator; it fades in and out through its covering image and
// pops itself when asked to go.
#pragma once
#include "minigame/model/StageComponent.h"
#include "minigame/stages/StageKit.h"
#include "minigame/stages/TransitFade.h"
#include "navigation/stack/StackScreen.h"

namespace mibble::minigame {

class MiniGameScreen : public StageComponent<navigation::StackScreen> {
public:
    static constexpr double FadeTime = 1.0;

    MiniGameScreen(StageKit kit, engine::Drawable& transitImage);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void DestroyContext() override;

protected:
    // Unlike a slide-in stage it does not wait for a pause to end. A second call does nothing.
    virtual void EndState();
    StageKit& Kit() { return _kit; }

private:
    engine::Task<> End();

    StageKit _kit;
    TransitFade _transit;
    std::function<void()> _finishAction;
    bool _ending = false;
};

} // namespace mibble::minigame
