/*
 * Reduces the topic's content order to distinct keys, then pairs each key with its picture entry
 * from the pack. Both steps keep the order in which keys first appear.
 */
#include "games/figures/figure/FigureKeys.h"

#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/PackagedResources.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace mibble::games::figures {

std::vector<std::string> DistinctFigureKeys(const content::IGameContentOrderProvider& order)
{
    std::vector<std::string> keys;
    // Star, Heart, Star gives Star, Heart. The linear search keeps that order, which a sorted set
    // would lose.
    for (const auto& key : order.GetLevelContentMap(content::Game::FigureMiniGame))
        if (std::ranges::find(keys, key) == keys.end())
            keys.push_back(key);
    return keys;
}

std::vector<FigureEntry> DrawableFigures(const content::IGameContentOrderProvider& order, content::PackagedResources& pack)
{
    std::vector<FigureEntry> figures;
    for (auto& key : DistinctFigureKeys(order)) {
        auto entry = pack.Figure(key);
        // Only an absent entry is caught here; one that lacks members passes and fails where it is
        // read.
        if (entry.is_null()) {
            engine::Log::Warning("The shape '{}' has no picture entry and is left out", key);
            continue;
        }
        figures.push_back({key, std::move(entry)});
    }
    return figures;
}

} // namespace mibble::games::figures
