// Every stage and screen that `play` knows how to play, one function a game.
#pragma once
#include "play/Finger.h"

namespace mibble::drive {

PlayerTable AllPlayers();

// The colour game: its find-the-colour scenes and the video card.
void AddColorPlayers(PlayerTable& table);
// The first run: every screen of the questionnaire, the quiz and the late screens.
void AddOnboardingPlayers(PlayerTable& table);
// The shape game: the falling shapes, the carousels and the card screen.
void AddFigurePlayers(PlayerTable& table);
// The word game: jump over, the video and drawing; then choice, the parts, speak and repeat, drag and drop.
void AddWordPlayers(PlayerTable& table);
void AddWordStagePlayers(PlayerTable& table);

} // namespace mibble::drive
