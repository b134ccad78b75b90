/*
 * Builds a fresh table by letting each game's function add its players by name.
 */
#include "play/Players.h"

namespace mibble::drive {

PlayerTable AllPlayers()
{
    PlayerTable table;
    AddColorPlayers(table);
    AddOnboardingPlayers(table);
    AddFigurePlayers(table);
    AddWordPlayers(table);
    AddWordStagePlayers(table);
    return table;
}

} // namespace mibble::drive
