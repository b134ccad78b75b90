/*
 * Narrows a topic's levels to those present, then picks the next one in order or at random. The
 * random choice leaves out the levels recorded as finished until none is left, then starts a new
 * round.
 */
#include "minigame/levels/MiniGameLevelsSelector.h"

#include <algorithm>

namespace mibble::minigame {

MiniGameLevelsSelector::MiniGameLevelsSelector(const ILevelCatalogue& catalogue, engine::IRandom& random)
    : _catalogue(catalogue)
    , _random(random)
{
}

std::vector<std::string> MiniGameLevelsSelector::GetLoadedLevels(content::Game game) const
{
    std::vector<std::string> loaded;
    // Keeps the catalogue's order, on which Ordered relies.
    for (auto& level : _catalogue.GetLevelsId(game))
        if (_catalogue.IsLevelPresent(game, level))
            loaded.push_back(level);
    return loaded;
}

std::string MiniGameLevelsSelector::GetNextLevel(content::Game currentGame, const std::string& currentLevel, bool useRandom)
{
    auto& completed = _completedLevel[currentGame];
    // Recorded before the mode is looked at, so levels finished in order are also left out of a
    // later random draw.
    completed.push_back(currentLevel);
    if (!useRandom)
        return PeekNextLevel(currentGame, currentLevel);
    auto loaded = GetLoadedLevels(currentGame);
    return loaded.empty() ? currentLevel : Random(loaded, completed);
}

std::string MiniGameLevelsSelector::PeekNextLevel(content::Game currentGame, const std::string& currentLevel) const
{
    auto loaded = GetLoadedLevels(currentGame);
    return loaded.empty() ? currentLevel : Ordered(loaded, currentLevel);
}

std::string MiniGameLevelsSelector::Ordered(const std::vector<std::string>& loaded, const std::string& currentLevel) const
{
    auto it = std::ranges::find(loaded, currentLevel);
    // With a, b and c loaded, b gives c and c wraps to a; a current level that is not loaded also
    // gives a.
    if (it == loaded.end() || std::next(it) == loaded.end())
        return loaded.front();
    return *std::next(it);
}

std::string MiniGameLevelsSelector::Random(const std::vector<std::string>& loaded, std::vector<std::string>& completed)
{
    std::vector<std::string> candidates;
    for (const auto& level : loaded)
        if (std::ranges::find(completed, level) == completed.end() && std::ranges::find(candidates, level) == candidates.end())
            candidates.push_back(level);
    // With a and b loaded and both finished, the record is emptied and the draw is from both, so
    // the level just played may come again.
    if (candidates.empty()) {
        completed.clear();
        return loaded[static_cast<std::size_t>(_random.Range(0, static_cast<int>(loaded.size())))];
    }
    // With two candidates this asks for Range(0, 2), which must give 0 or 1: the upper bound is no
    // valid index.
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

} // namespace mibble::minigame
