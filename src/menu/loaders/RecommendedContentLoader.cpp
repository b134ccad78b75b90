/*
 * Builds the recommended row's tiles: the selector picks the game and level for a tile number, and
 * the configuration supplies the picture and template.
 */
#include "menu/loaders/RecommendedContentLoader.h"

#include "menu/config/MenuConfig.h"
#include "menu/recommended/IRecommendedGameSelector.h"

#include <algorithm>

namespace mibble::menu {

const ui::CellTemplate* RecommendedContentLoader::GetButtonTemplate() const
{
    // Without a configuration there is no template, just as when the list has none for this row.
    if (!_config)
        return nullptr;
    auto found = std::ranges::find_if(_config->ButtonTemplates,
                                      [](auto& button) { return button.type == content::Game::Recommended; });
    return found == _config->ButtonTemplates.end() ? nullptr : &found->template_;
}

engine::SpriteRef RecommendedContentLoader::GetRecommendedSprite(int buttonNumber) const
{
    // The empty check also guards the modulo below.
    if (!_config || _config->RecommendedSprites.empty())
        return nullptr;
    // Pictures repeat along the row: with four of them, tile 5 shows picture 1, whatever game was
    // picked.
    return _config->RecommendedSprites[std::size_t(buttonNumber) % _config->RecommendedSprites.size()];
}

engine::Task<std::shared_ptr<MainMenuButtonItem>> RecommendedContentLoader::LoadItem(int buttonNumber)
{
    minigame::SavedGame pick = _selector.GetRecommendedMiniGame(buttonNumber);
    auto item = std::make_shared<MainMenuButtonItem>();
    item->Level = pick.level;
    item->Game = pick.game;
    item->Sprite = GetRecommendedSprite(buttonNumber);
    item->RecommendedGame = buttonNumber == 0;
    co_return item;
}

} // namespace mibble::menu
