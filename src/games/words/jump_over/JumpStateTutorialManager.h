// Shows the hand in a child's very first jump-over stage, and ends it for good at the first accepted tap.
#pragma once
#include "engine/scene/Component.h"
#include "games/words/jump_over/JumpOverMiniGame.h"
#include "games/words/jump_over/TutorialPointerWrapper.h"
#include "services/saving/ISavingService.h"

namespace mibble::games::words {

class JumpStateTutorialManager final : public engine::Component {
public:
    static constexpr const char* ShowedJumpStateTutorial = "ShowedJumpStateTutorial";

    JumpStateTutorialManager(services::saving::ISavingService& savingService, TutorialPointerWrapper& tutorialPointer,
        JumpOverMiniGame& miniGame);

    void Initialize();
    void TryShowTutorial();
    void TryFinishTutorial();

protected:
    void Start() override { Initialize(); }

private:
    services::saving::ISavingService& _savingService;
    engine::Weak<TutorialPointerWrapper> _tutorialPointer;
    JumpOverMiniGame& _miniGame;
    services::saving::ISaveContainer<bool>* _tutorialCompleted = nullptr;
    engine::Subscription _finished;
};

} // namespace mibble::games::words
