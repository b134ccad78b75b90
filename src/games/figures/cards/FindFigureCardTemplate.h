// The find-the-match screen's template, for the shape game's stack navigator.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::games::figures {

navigation::ScreenTemplate FindFigureCardTemplate();

} // namespace mibble::games::figures
