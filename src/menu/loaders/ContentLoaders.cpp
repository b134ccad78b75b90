/*
 * Turns a tile number into a view-model by one sequence of steps, steered by each topic's
 * TopicRules. LoadItem picks the level, colours and configured picture, checks for the content
 * where the topic asks for it, and then either queues a download or takes the record's picture.
 * The topic classes at the end add no behaviour, only their rules. SetConfig must come before
 * LoadItem, and the configuration must outlive the loader, which keeps its address.
 */
#include "menu/loaders/ContentLoaders.h"

#include "content/order/IGameContentOrderProvider.h"
#include "engine/core/Log.h"
#include "menu/rows/TileTemplates.h"
#include "minigame/progress/IMiniGameSaver.h"

#include <algorithm>
#include <stdexcept>

namespace mibble::menu {

using content::Game;

// The level list is read once, here. It uses _rules.game because `rules` has been moved from by
// then; this relies on _rules being declared before _levels.
ContentLoader::ContentLoader(TopicRules rules, IMenuAssets& assets, minigame::IMiniGameSaver& saver,
                             content::IGameContentOrderProvider& order)
    : _rules(std::move(rules)), _assets(assets), _saver(saver), _levels(order.GetLevelsId(_rules.game))
{
}

// The pointer leads into the configuration's ButtonTemplates, so it is valid only while that
// vector stays unchanged.
const ui::CellTemplate* ContentLoader::GetButtonTemplate() const
{
    if (!_config)
        return nullptr;
    auto found = std::ranges::find_if(_config->ButtonTemplates, [&](auto& button) { return button.type == _rules.game; });
    return found == _config->ButtonTemplates.end() ? nullptr : &found->template_;
}

const std::string& ContentLoader::GetLevel(int buttonNumber) const
{
    // An empty list is refused first, which also keeps the modulo below from dividing by zero.
    // With five levels, tile 7 shows level 2 in a wrapping topic and throws in any other.
    if (_levels.empty() || buttonNumber < 0 || (!_rules.modulo && buttonNumber >= int(_levels.size())))
        throw std::out_of_range(fmt::format("{} has no level for tile {}", engine::json::EnumName(_rules.game), buttonNumber));
    return _levels[std::size_t(buttonNumber) % _levels.size()];
}

// Expects the configuration to be set, which LoadItem has checked before calling.
std::optional<MenuColorPack> ContentLoader::GetColorPack(int buttonNumber) const
{
    auto found = std::ranges::find_if(_config->MenuButtonsColorData, [&](auto& data) { return data.Type == _rules.game; });
    if (found == _config->MenuButtonsColorData.end() || found->ButtonsColorItems.empty()) {
        // The tile keeps the theme's colours.
        engine::Log::Warning("menu: no tile colours for {}", engine::json::EnumName(_rules.game));
        return std::nullopt;
    }
    // Packs repeat by tile number, not by level: with three packs, tile 4 takes pack 1.
    return found->ButtonsColorItems[std::size_t(buttonNumber) % found->ButtonsColorItems.size()];
}

engine::Task<std::shared_ptr<MainMenuButtonItem>> ContentLoader::LoadItem(int buttonNumber)
{
    if (!_config)
        throw std::logic_error("a content loader needs its menu configuration");
    // A kept item is handed out as the same shared object, so all its holders see one download
    // state and one picture.
    if (auto cached = _buttonItems.find(buttonNumber); cached != _buttonItems.end())
        co_return cached->second;

    auto item = std::make_shared<MainMenuButtonItem>();
    item->Game = _rules.game;
    item->Level = GetLevel(buttonNumber);
    if (_rules.colorPack)
        item->ButtonColors = GetColorPack(buttonNumber);
    // Before any wait, so that the recommended row, built next, already finds the levels shown.
    _saver.InitProgress({_rules.game, item->Level, 0});
    // A name the dictionary lacks leaves the sprite null; a record's picture may still fill it
    // below.
    if (_rules.configPicture)
        item->Sprite = co_await _config->SpriteDictionary.Find(item->Level, *_rules.configPicture, TilePictureBox(_rules.game));

    // Stays true for topics without a presence rule, so they go straight to their record, if they
    // have one.
    bool present = true;
    if (_rules.presence) {
        present = _assets.CheckAssetForExist(*_rules.presence, item->Level, _rules.modifier);
        if (!present) {
            item->WaitForAssetLoading = true;
            // insert reports true only for a level not queued before. With four levels in a
            // wrapping row, tiles 1 and 5 show the same level: both are marked as waiting, but
            // only the first queues it.
            if (_queued.insert(item->Level).second)
                _assets.AddToDownloadQueue({*_rules.presence, item->Level, _rules.modifier});
        }
    }
    // A null picture is not stored, so one already found in the configuration stays.
    if (present && _rules.record)
        if (auto picture = co_await _assets.GetTilePicture(*_rules.record, item->Level, _rules.modifier))
            item->Sprite = std::move(picture);
    // Kept only once whole: a tile bound again meanwhile fetches anew rather than show a picture not yet in.
    if (_rules.caches)
        _buttonItems.try_emplace(buttonNumber, item);
    // Two loads of one tile may overlap at the waits. try_emplace keeps the item that finished
    // first, and at() gives that same item to both callers.
    co_return _rules.caches ? _buttonItems.at(buttonNumber) : item;
}

namespace {

// Short names that keep the rule rows below readable. The values follow the field order of
// TopicRules: game, modulo, caches, colorPack, configPicture, presence, record, modifier.
constexpr auto Exact = NameMatch::Exact;
constexpr auto IgnoreCase = NameMatch::IgnoreCase;

} // namespace

// clang-format off
AnimalContentLoader::AnimalContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::AnimalMiniGame, false, true, true, {}, AssetType::Animal, AssetType::Animal, ""}, a, s, o) {}
// Shows the configured picture first and replaces it with the record's when the content is
// present.
FruitsAndVegetablesContentLoader::FruitsAndVegetablesContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::FruitsAndVegetablesMiniGame, true, true, true, Exact, AssetType::LearningWords, AssetType::LearningWords, "FruitsAndVegetablesMiniGame"}, a, s, o) {}
// The record is only checked and queued here; the picture comes from the configuration alone, as
// for professions and colours.
HouseContentLoader::HouseContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::HouseMiniGame, true, true, false, IgnoreCase, AssetType::LearningWords, {}, "HouseMiniGame"}, a, s, o) {}
ProfessionsContentLoader::ProfessionsContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::ProfessionsMiniGame, true, true, false, IgnoreCase, AssetType::LearningWords, {}, "ProfessionsMiniGame"}, a, s, o) {}
ColorContentLoader::ColorContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::ColorMiniGame, true, true, false, Exact, AssetType::Color, {}, ""}, a, s, o) {}
// Neither presence nor record is set, so figures never touch the menu's assets and queue no
// download.
FigureContentLoader::FigureContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::FigureMiniGame, true, false, false, Exact, {}, {}, ""}, a, s, o) {}
LetterContentLoader::LetterContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::LetterMiniGame, false, true, false, {}, {}, AssetType::Letter, ""}, a, s, o) {}
// Without caching, each binding builds a new item and asks for the number's record again.
NumbersContentLoader::NumbersContentLoader(IMenuAssets& a, minigame::IMiniGameSaver& s, content::IGameContentOrderProvider& o)
    : ContentLoader({Game::NumberMiniGame, true, false, true, {}, {}, AssetType::Number, ""}, a, s, o) {}
// clang-format on

} // namespace mibble::menu
