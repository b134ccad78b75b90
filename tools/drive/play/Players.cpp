#include "play/Players.h"

namespace mibble::drive {

PlayerTable AllPlayers()
{
    PlayerTable table;
    AddWordPlayers(table);
    AddWordStagePlayers(table);
    return table;
}

} // namespace mibble::drive
