// Per-topic content settings from remote configuration ("buildDefaultAssetsData").
#pragma once
#include "content/Game.h"

#include <string>

namespace mibble::content {

struct BuildInResourcesData {
    Game GameType = Game::Recommended;
    int BuildInCount = 0;
    std::string ResourcesFolder;
    // The topic's folder on the content server.
    std::string RemoteAssetsFolder;
    // Packaged content counts only at the content version it was packaged with.
    bool Updatable = false;
};
MIBBLE_RECORD(BuildInResourcesData, GameType, BuildInCount, ResourcesFolder, RemoteAssetsFolder, Updatable)

} // namespace mibble::content
