// Which levels each topic has and in which order, as remote configuration lists them.
#pragma once
#include "content/order/MiniGameLevelData.h"

namespace mibble::content {

class IGameContentOrderProvider {
public:
    virtual ~IGameContentOrderProvider() = default;
    // Topics in the order of the remote list, which is the order of the menu rows.
    virtual const std::vector<MiniGameLevelData>& LevelsDataSet() const = 0;
    // Empty for a topic without an entry.
    virtual const std::vector<std::string>& GetLevelsId(Game game) const = 0;
    virtual const std::vector<std::string>& GetLevelContentMap(Game game) const = 0;
    virtual const std::vector<MiniGameLevelData>& GetLevelsAssetsMap() const = 0;
    virtual void Bootstrap() = 0;
};

} // namespace mibble::content
