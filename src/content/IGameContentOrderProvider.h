// Per topic, the ordered level ids, in the order the remote configuration lists the topics.
#pragma once
#include "content/Game.h"

#include <string>
#include <utility>
#include <vector>

namespace mibble::content {

using LevelsMap = std::vector<std::pair<Game, std::vector<std::string>>>;

class IGameContentOrderProvider {
public:
    virtual ~IGameContentOrderProvider() = default;
    virtual const LevelsMap& LevelsDataSet() = 0;
    // Empty for a topic without an entry.
    virtual std::vector<std::string> GetLevelsId(Game game) = 0;
};

} // namespace mibble::content
