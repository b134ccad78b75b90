// The level selector of one game scene; it remembers the levels finished in this scene, per topic.
#pragma once
#include "engine/ports/Clock.h"
#include "minigame/levels/ILevelCatalogue.h"
#include "minigame/levels/IMiniGameLevelsSelector.h"

#include <map>
#include <vector>

namespace mibble::minigame {

class MiniGameLevelsSelector final : public IMiniGameLevelsSelector {
public:
    MiniGameLevelsSelector(const ILevelCatalogue& catalogue, engine::IRandom& random);

    std::string GetNextLevel(content::Game currentGame, const std::string& currentLevel, bool useRandom) override;
    std::string PeekNextLevel(content::Game currentGame, const std::string& currentLevel) const override;
    // Empty when the topic has no level present; both public choices test for that before they
    // pick.
    std::vector<std::string> GetLoadedLevels(content::Game game) const;

private:
    // Needs a non-empty `loaded`, as it falls back to the first element.
    std::string Ordered(const std::vector<std::string>& loaded, const std::string& currentLevel) const;
    // Also needs a non-empty `loaded`. `completed` is the topic's own record, which this may
    // clear.
    std::string Random(const std::vector<std::string>& loaded, std::vector<std::string>& completed);

    const ILevelCatalogue& _catalogue;
    engine::IRandom& _random;
    // Grows by one entry with each GetNextLevel, repeats included; peeking leaves it alone.
    std::map<content::Game, std::vector<std::string>> _completedLevel;
};

} // namespace mibble::minigame
