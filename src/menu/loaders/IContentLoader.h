// Turns a tile index of one topic's row into the tile's view-model.
#pragma once
#include "engine/tasks/Task.h"
#include "menu/items/MainMenuButtonItem.h"
#include "ui/recycling/RecyclingSystem.h"

#include <memory>

namespace mibble::menu {

struct MenuConfig;

class IContentLoader {
public:
    virtual ~IContentLoader() = default;
    virtual void SetConfig(const MenuConfig& config) = 0;
    // Throws when the topic has no level for the index.
    virtual engine::Task<std::shared_ptr<MainMenuButtonItem>> LoadItem(int buttonNumber) = 0;
    // The topic's tile template; none when the configuration has none.
    virtual const ui::CellTemplate* GetButtonTemplate() const = 0;
};

class IMainMenuContentFactory {
public:
    virtual ~IMainMenuContentFactory() = default;
    // Throws std::invalid_argument for a value outside the topics.
    virtual std::unique_ptr<IContentLoader> CreateItemLoader(content::Game type) = 0;
};

} // namespace mibble::menu
