/*
 * Reads two topic lists from remote configuration and answers with the levels of one game from
 * either list. Bootstrap fills both and has to run before the getters are of use. The getters
 * return references into the stored lists, so a reference must not be kept across another
 * Bootstrap.
 */
#include "content/order/GameContentOrderProvider.h"

#include "services/remote_config/IRemoteConfigService.h"

#include <algorithm>

namespace mibble::content {

namespace {

// The getters return by reference, so the answer for a game that is not listed needs an object
// that outlives the call.
const std::vector<std::string> kNoLevels;

// A list that does not parse, or names a topic twice, gives no topics at all rather than half of them.
std::vector<MiniGameLevelData> ReadTopicList(const std::string& text)
{
    std::vector<MiniGameLevelData> topics;
    try {
        topics = ParseLevelDataList(text);
    } catch (const std::exception&) {
        return {};
    }
    // Each topic is compared with the ones before it: in a list of games A, B, A the third entry
    // matches the first and the whole list is dropped.
    for (auto it = topics.begin(); it != topics.end(); ++it)
        if (std::any_of(topics.begin(), it, [&](const MiniGameLevelData& earlier) { return earlier.GameType == it->GameType; }))
            return {};
    return topics;
}

const std::vector<std::string>& LevelsOf(const std::vector<MiniGameLevelData>& topics, Game game)
{
    for (const auto& topic : topics)
        if (topic.GameType == game)
            return topic.Levels;
    return kNoLevels;
}

} // namespace

GameContentOrderProvider::GameContentOrderProvider(services::remote_config::IRemoteConfigService& remoteConfigService)
    : _remoteConfigService(remoteConfigService)
{
}

const std::vector<std::string>& GameContentOrderProvider::GetLevelsId(Game game) const { return LevelsOf(_levelDataMap, game); }

const std::vector<std::string>& GameContentOrderProvider::GetLevelContentMap(Game game) const
{
    return LevelsOf(_levelAssetsMap, game);
}

void GameContentOrderProvider::Bootstrap()
{
    // The lists are parsed apart, so one that does not parse ends up empty without emptying the
    // other.
    _levelDataMap = ReadTopicList(_remoteConfigService.GetValue(GameLevelData).StringValue());
    _levelAssetsMap = ReadTopicList(_remoteConfigService.GetValue(GameLevelContent).StringValue());
}

} // namespace mibble::content
