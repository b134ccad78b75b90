// One tile's view-model, shared by its loader, its row, its button, the menu screen and the recommended games.
#pragma once
#include "content/Game.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "utils/events/Event.h"

#include <optional>
#include <string>

namespace mibble::menu {

struct MenuColorPack {
    engine::Color BackGroundColor;
    engine::Color TreeColor;
    engine::Color CloudColor;
};

class MainMenuButtonItem {
public:
    engine::SpriteRef Sprite;
    std::optional<MenuColorPack> ButtonColors;
    // Queued for download; cleared when the download reports completion.
    bool WaitForAssetLoading = false;
    float LoadingProgress = 0;
    content::Game Game = content::Game::Recommended;
    std::string Level;
    // Only the first tile of the recommended row.
    bool RecommendedGame = false;

    utils::Event<>& UpdateRequest() { return _updateRequest; }
    void SendUpdateRequest() { _updateRequest.Invoke(); }

private:
    utils::InvokableEvent<> _updateRequest;
};

} // namespace mibble::menu
