// Fired when a game stage or an onboarding screen has ended, for whoever follows the child's way through the app.
#pragma once
#include <string>

namespace mibble::minigame {

struct StageEndedSignal {
    std::string stage;
};

} // namespace mibble::minigame
