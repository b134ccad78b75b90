/*
 * Turns the configured text under a key into JSON elements, which the base class then matches
 * against a stage enumeration.
 */
#include "minigame/levels/MiniGameStatesParser.h"

#include "engine/core/Log.h"

namespace mibble::minigame {

MiniGameStatesParser::MiniGameStatesParser(services::remote_config::IRemoteConfigService& remoteConfigService)
    : _remoteConfigService(remoteConfigService)
{
}

std::vector<engine::json::Value> MiniGameStatesParser::Elements(const std::string& parametersName)
{
    // Text that fails to parse is logged and gives an empty list; valid JSON of another kind gives
    // one without a log line.
    try {
        auto json = engine::json::Parse(_remoteConfigService.GetValue(parametersName).StringValue());
        if (json.is_array())
            return {json.begin(), json.end()};
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning("The stage list '{}' does not read: {}", parametersName, error.what());
    }
    return {};
}

} // namespace mibble::minigame
