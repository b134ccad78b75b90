// Makes the loader of a topic, its services taken from the scene's container.
#pragma once
#include "menu/loaders/IContentLoader.h"

namespace mibble::engine {
class Container;
}

namespace mibble::menu {

class MainMenuContentFactory : public IMainMenuContentFactory {
public:
    MainMenuContentFactory(const MenuConfig& config, engine::Container& container) : _config(config), _container(container) {}
    std::unique_ptr<IContentLoader> CreateItemLoader(content::Game type) override;

private:
    const MenuConfig& _config;
    engine::Container& _container;
};

} // namespace mibble::menu
