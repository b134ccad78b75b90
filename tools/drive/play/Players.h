// Every stage and screen that `play` knows how to play, one function a game.
#pragma once
#include "play/Finger.h"

namespace mibble::drive {

PlayerTable AllPlayers();

void AddLetterPlayers(PlayerTable& table);
void AddNumberPlayers(PlayerTable& table);

} // namespace mibble::drive
