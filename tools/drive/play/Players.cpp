#include "play/Players.h"

namespace mibble::drive {

PlayerTable AllPlayers()
{
    PlayerTable table;
    AddColorPlayers(table);
    AddOnboardingPlayers(table);
    return table;
}

} // namespace mibble::drive
