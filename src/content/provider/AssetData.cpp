/*
 * Copies an animal record into the record type of the word topics, with AnimalSprite as its
 * Sprite; the sounds are shared with the source record, not duplicated.
 */
#include "content/provider/AssetData.h"

namespace mibble::content {

std::shared_ptr<LearningWordsAssetData> AnimalAssetData::ToSimpleAssetData() const
{
    auto simple = std::make_shared<LearningWordsAssetData>();
    simple->Sprite = AnimalSprite;
    simple->OutlinedSprite = OutlinedSprite;
    simple->FirstSound = FirstSound;
    simple->SecondSound = SecondSound;
    simple->ThirdSound = ThirdSound;
    simple->AllSounds = AllSounds;
    simple->VideoClip = VideoClip;
    simple->VideoClipUrl = VideoClipUrl;
    return simple;
}

} // namespace mibble::content
