// The remote configuration's menu rows: a caption per topic row, and the recommended row's topic, size and caption.
#pragma once
#include "content/Game.h"
#include "engine/json/Record.h"

#include <string>
#include <vector>

namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::menu {

struct MainMenuRowTexts {
    content::Game game = content::Game::Recommended;
    std::string description;
};
MIBBLE_RECORD(MainMenuRowTexts, game, description)

struct MainMenuRow {
    content::Game game = content::Game::Recommended;
    int buttonCount = 0;
    std::string description;
};
MIBBLE_RECORD(MainMenuRow, game, buttonCount, description)

// The list under `key`; missing, null or malformed text is an empty list, logged.
std::vector<MainMenuRowTexts> ParseMenuRows(services::remote_config::IRemoteConfigService& config);
std::vector<MainMenuRow> ParseRecommendedRow(services::remote_config::IRemoteConfigService& config);

} // namespace mibble::menu
