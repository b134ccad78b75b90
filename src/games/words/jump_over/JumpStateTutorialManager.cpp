/*
 * Starts the hand if the saved flag is still false, and on the mini-game's FinishedTutorial signal
 * sends it away and sets the flag, so that later stages find it set and leave the hand alone.
 */
#include "games/words/jump_over/JumpStateTutorialManager.h"

namespace mibble::games::words {

JumpStateTutorialManager::JumpStateTutorialManager(services::saving::ISavingService& savingService,
    TutorialPointerWrapper& tutorialPointer, JumpOverMiniGame& miniGame)
    : _savingService(savingService)
    , _tutorialPointer(tutorialPointer)
    , _miniGame(miniGame)
{
}

void JumpStateTutorialManager::Initialize()
{
    _finished = _miniGame.FinishedTutorial.AddListener([this] { TryFinishTutorial(); });
    _tutorialCompleted = &_savingService.GetPackage<bool>(ShowedJumpStateTutorial, false);
    TryShowTutorial();
}

void JumpStateTutorialManager::TryShowTutorial()
{
    if (!_tutorialCompleted->Item && _tutorialPointer)
        _tutorialPointer->AnimatePointer();
}

void JumpStateTutorialManager::TryFinishTutorial()
{
    // One signal is enough, so the subscription ends first, even when the flag was already set.
    _finished.Cancel();
    if (_tutorialCompleted->Item)
        return;
    if (_tutorialPointer)
        _tutorialPointer->FinishAnimate();
    _tutorialCompleted->Item = true;
}

} // namespace mibble::games::words
