// The menu's configuration: the tile template per topic, the recommended tiles' pictures, row and tile colours, the
// tile pictures by level id and a colour per colour level.
#pragma once
#include "content/Game.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "menu/items/MainMenuButtonItem.h"
#include "ui/recycling/RecyclingSystem.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mibble::engine {
class IFileSystem;
class Pictures;
} // namespace mibble::engine

namespace mibble::menu {

struct MainMenuButton {
    content::Game type;
    ui::CellTemplate template_;
};

struct MenuCategory {
    content::Game Game;
    engine::Color Color;
};

struct MenuButtonsColorData {
    content::Game Type;
    std::vector<MenuColorPack> ButtonsColorItems;
};

struct MenuColorDictionary {
    std::string Level;
    engine::Color Color;
};

enum class NameMatch { Exact, IgnoreCase };

// Tile pictures by name, loaded when first asked for and shared while anyone holds them.
class SpriteDictionary {
public:
    SpriteDictionary() = default;
    SpriteDictionary(engine::Pictures& pictures, std::map<std::string, std::string> paths)
        : _pictures(&pictures), _paths(std::move(paths))
    {
    }
    // None when no picture has that name. Decoded away from the frame thread: tiles ask while scrolling. The picture
    // keeps no more pixels than its place, `fit`, shows.
    engine::Task<engine::SpriteRef> Find(std::string name, NameMatch match, glm::vec2 fit) const;

private:
    engine::Pictures* _pictures = nullptr;
    std::map<std::string, std::string> _paths;
};

struct MenuConfig {
    std::vector<MainMenuButton> ButtonTemplates;
    std::vector<engine::SpriteRef> RecommendedSprites;
    std::vector<MenuCategory> CategoryColors;
    std::vector<MenuButtonsColorData> MenuButtonsColorData;
    SpriteDictionary SpriteDictionary;
    std::vector<MenuColorDictionary> ColorDictionary;
};

// Reads "config/menu.json" for the colours and finds each level's tile picture in the pack. Throws
// std::runtime_error when the file is missing or malformed. The tile templates are the caller's.
MenuConfig LoadMenuConfig(engine::IFileSystem& files, engine::Pictures& pictures);

} // namespace mibble::menu
