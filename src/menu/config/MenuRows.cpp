/*
 * Reads the menu's row lists from remote configuration values that hold JSON text, and turns a
 * failure into an empty list so that the menu can go on without those rows.
 */
#include "menu/config/MenuRows.h"

#include "content/JsonList.h"
#include "engine/core/Log.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::menu {
namespace {

// Fetching the value and parsing it both happen inside the try, so a standard exception from
// either is logged with the key and gives no rows.
template <typename T> std::vector<T> ParseList(services::remote_config::IRemoteConfigService& config, const std::string& key)
{
    try {
        return content::ParseJsonList<T>(config.GetValue(key).StringValue());
    } catch (const std::exception& error) {
        engine::Log::Warning("menu: \"{}\" is not a list of rows, so none: {}", key, error.what());
        return {};
    }
}

} // namespace

std::vector<MainMenuRowTexts> ParseMenuRows(services::remote_config::IRemoteConfigService& config)
{
    return ParseList<MainMenuRowTexts>(config, "mainMenuRowTexts");
}

std::vector<MainMenuRow> ParseRecommendedRow(services::remote_config::IRemoteConfigService& config)
{
    return ParseList<MainMenuRow>(config, "recommendedGames");
}

} // namespace mibble::menu
