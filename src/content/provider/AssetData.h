// The content of one level as the menu and the games receive it. Every part may be missing (null or empty).
#pragma once
#include "engine/audio/SoundClip.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mibble::content {

using SoundRef = std::shared_ptr<const engine::SoundClip>;

struct DefaultAssetData {
    virtual ~DefaultAssetData() = default;
};

struct LearningWordsAssetData : DefaultAssetData {
    engine::SpriteRef Sprite, OutlinedSprite;
    SoundRef FirstSound, SecondSound, ThirdSound, AllSounds;
    // The packaged video; downloaded records give the cached file in VideoClipUrl instead.
    std::filesystem::path VideoClip;
    std::string VideoClipUrl;
};

struct AnimalAssetData : DefaultAssetData {
    engine::SpriteRef AnimalSprite, OutlinedSprite;
    SoundRef FirstSound, SecondSound, ThirdSound, AllSounds;
    std::filesystem::path VideoClip;
    std::string VideoClipUrl;

    std::shared_ptr<LearningWordsAssetData> ToSimpleAssetData() const;
};

struct ColorAssetData : DefaultAssetData {
    engine::SpriteRef FirstSprite, SecondSprite, ThirdSprite;
    std::filesystem::path VideoClip;
    std::string VideoClipUrl;
};

struct FigureAssetData : DefaultAssetData {
    // The shape's entry of the pack's figures/figures.json (null when it has none).
    engine::json::Value Template;
    SoundRef Pronounce;
};

struct LetterAssetData : DefaultAssetData {
    // The glyph's tracing strokes from the pack's strokes/<glyph>.json (null when it has none).
    engine::json::Value DrawTemplate;
    engine::SpriteRef MainSprite, MenuSprite, ObjectSprite;
    SoundRef LetterPronunciation, ObjectPronunciation, AllPronunciation;
};

struct NumberAssetData : DefaultAssetData {
    int Number = 0;
    engine::json::Value DrawTemplate;
    engine::SpriteRef NumberSprite;
    SoundRef NumberPronunciation;
    engine::SpriteRef MainMenuIcon;
};

} // namespace mibble::content
