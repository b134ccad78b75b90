/*
 * Builds number records from the level's folder under Numbers, taking the numeric value from the
 * level id itself. The same id also selects the stroke data, so renaming a level changes both.
 */
#include "content/provider/providers/NumberProvider.h"

#include "content/provider/PackagedResources.h"

#include <cctype>
#include <charconv>

namespace mibble::content {

namespace {
// The digits that end the level id, so level 10 is ten; none gives 0.
int TrailingNumber(const std::string& levelId)
{
    // Walks back over the closing digits: for "level10" `start` moves from 7 to 5 and "10" is
    // parsed as 10. The cast matters because isdigit is undefined for negative char values.
    auto start = levelId.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(levelId[start - 1])))
        --start;
    int number = 0;
    auto result = std::from_chars(levelId.data() + start, levelId.data() + levelId.size(), number);
    // An id without closing digits leaves nothing to parse, and a number too large for int is an
    // error too; both give 0.
    return result.ec == std::errc() ? number : 0;
}
} // namespace

NumberProvider::NumberProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : BaseAssetProvider(data, std::move(gameType), std::move(assets), "Numbers")
{
    InitDefaultAssetMap();
}

bool NumberProvider::CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier)
{
    // NumberIcon alone decides presence; the other parts may be missing and are then null.
    return PackagedWhen(_providerData.resources.HasPicture(_folderPath + "/" + assetKey + "/NumberIcon"), assetKey, overrideModifier);
}

std::shared_ptr<DefaultAssetData> NumberProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<NumberAssetData>();
    auto levelId = LevelIdOf(path);
    record->Number = TrailingNumber(levelId);
    record->DrawTemplate = pack.Strokes(levelId);
    record->NumberSprite = pack.Picture(path + "NumberIcon");
    record->MainMenuIcon = pack.Picture(path + "menuIcon");
    record->NumberPronunciation = pack.Sound(path + "pronounce_first_sound");
    return record;
}

} // namespace mibble::content
