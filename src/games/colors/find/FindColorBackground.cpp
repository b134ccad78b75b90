/*
 * Keeps a scene's objects as weak references and hands them out for questions, so an object
 * destroyed elsewhere is skipped or dropped here instead of being dereferenced.
 */
#include "games/colors/find/FindColorBackground.h"

#include "engine/ports/Clock.h"
#include "games/colors/find/BackgroundItem.h"

namespace mibble::games::colors {

void FindColorBackground::Add(BackgroundItem& item) { _backgroundColors.emplace_back(item); }

std::vector<engine::Color> FindColorBackground::Colors() const
{
    std::vector<engine::Color> colors;
    for (const auto& item : _backgroundColors)
        if (item)
            colors.push_back(item->BackgroundColor().Color);
    return colors;
}

BackgroundItem* FindColorBackground::GetSelectSprite(engine::IRandom& random)
{
    std::erase_if(_backgroundColors, [](const auto& item) { return !item; });
    if (_backgroundColors.empty())
        return nullptr;
    // The index is used unchecked, so Range must exclude its upper bound: three items may give 0,
    // 1 or 2.
    auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(_backgroundColors.size())));
    auto* item = _backgroundColors[index].Get();
    _backgroundColors.erase(_backgroundColors.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

} // namespace mibble::games::colors
