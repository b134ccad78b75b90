/*
 * Looks a shape's card up by name; the pointer returned points into the config's own list and
 * lives no longer.
 */
#include "games/figures/pairs/FigureBackgroundConfig.h"

#include <algorithm>

namespace mibble::games::figures {

const FigureBgData* FigureBackgroundConfig::GetBackgroundData(const std::string& type) const
{
    auto it = std::ranges::find(_backgrounds, type, &FigureBgData::Type);
    return it == _backgrounds.end() ? nullptr : &*it;
}

} // namespace mibble::games::figures
