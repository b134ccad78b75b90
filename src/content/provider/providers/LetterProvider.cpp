/*
 * Builds letter records from the level's folder under Letters, plus stroke data kept elsewhere in
 * the pack. Presence is decided by one picture, and loading then gathers the remaining parts.
 */
#include "content/provider/providers/LetterProvider.h"

#include "content/provider/PackagedResources.h"

namespace mibble::content {

LetterProvider::LetterProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : BaseAssetProvider(data, std::move(gameType), std::move(assets), "Letters")
{
    InitDefaultAssetMap();
}

bool LetterProvider::CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier)
{
    // LetterIcon stands for the whole level, as in "Letters/A/LetterIcon". The other parts are not
    // checked, so they can be null in a record that counts as present.
    return PackagedWhen(_providerData.resources.HasPicture(_folderPath + "/" + assetKey + "/LetterIcon"), assetKey, overrideModifier);
}

std::shared_ptr<DefaultAssetData> LetterProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<LetterAssetData>();
    record->MainSprite = pack.Picture(path + "LetterIcon");
    record->MenuSprite = pack.Picture(path + "MenuIcon");
    record->ObjectSprite = pack.Picture(path + "Icon");
    // Strokes are filed by glyph, not by folder, so the level id has to match the stroke file's
    // name.
    record->DrawTemplate = pack.Strokes(LevelIdOf(path));
    record->LetterPronunciation = pack.Sound(path + "pronounce_first_sound");
    record->ObjectPronunciation = pack.Sound(path + "pronounce_second_sound");
    record->AllPronunciation = pack.Sound(path + "pronounce_all_sound");
    return record;
}

} // namespace mibble::content
