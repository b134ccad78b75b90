#include "play/Players.h"

namespace mibble::drive {

PlayerTable AllPlayers()
{
    PlayerTable table;
    AddLetterPlayers(table);
    AddNumberPlayers(table);
    return table;
}

} // namespace mibble::drive
