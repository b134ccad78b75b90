#include "games/words/choice/ChoiceDraw.h"

#include <algorithm>

namespace mibble::games::words {

namespace {

std::size_t Below(engine::IRandom& random, std::size_t count) { return static_cast<std::size_t>(random.Next() % count); }

// The colour at the word's index; a colour in use gives way to a random unused one, and only once every colour
// is in use are they used again.
engine::Color PickColor(std::size_t index, const std::vector<engine::Color>& colors, std::vector<engine::Color>& used,
                        engine::IRandom& random)
{
    if (colors.empty())
        return engine::Color::Hex(0xFFF8EC);
    auto inUse = [&used](const engine::Color& color) { return std::ranges::find(used, color) != used.end(); };
    auto color = colors[index % colors.size()];
    if (inUse(color)) {
        std::vector<engine::Color> free;
        std::ranges::copy_if(colors, std::back_inserter(free), [&](const engine::Color& c) { return !inUse(c); });
        if (!free.empty())
            color = free[Below(random, free.size())];
    }
    used.push_back(color);
    return color;
}

} // namespace

std::vector<ChoiceDrawItem> DrawChoiceCards(std::vector<std::string> candidates, const std::string& currentWord,
                                            std::size_t cardCount, const std::vector<engine::Color>& colors, engine::IRandom& random)
{
    std::vector<ChoiceDrawItem> items;
    std::vector<engine::Color> used;
    if (cardCount == 0)
        return items;
    auto right = std::ranges::find(candidates, currentWord);
    auto rightIndex = static_cast<std::size_t>(right - candidates.begin());
    if (right != candidates.end())
        candidates.erase(right);
    // Other entries of the current word would show it twice.
    std::erase(candidates, currentWord);
    items.push_back({currentWord, PickColor(rightIndex, colors, used, random)});
    while (items.size() < cardCount && !candidates.empty()) {
        auto index = Below(random, candidates.size());
        items.push_back({candidates[index], PickColor(index, colors, used, random)});
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (auto n = items.size(); n >= 2; --n)
        std::swap(items[Below(random, n)], items[n - 1]);
    return items;
}

} // namespace mibble::games::words
