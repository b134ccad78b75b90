/*
 * Chooses the loader class for a topic, builds it from the container's services and gives it the
 * menu configuration before handing it over. The caller owns the loader, but the services and the
 * configuration are only referred to and must outlive it.
 */
#include "menu/loaders/MainMenuContentFactory.h"

#include "content/order/IGameContentOrderProvider.h"
#include "engine/di/Container.h"
#include "menu/loaders/ContentLoaders.h"
#include "menu/loaders/RecommendedContentLoader.h"
#include "menu/recommended/IRecommendedGameSelector.h"
#include "minigame/progress/IMiniGameSaver.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mibble::menu {

namespace {

// The topic loaders share one constructor signature, so a single template can build them all.
template <typename T> std::unique_ptr<IContentLoader> Topic(engine::Container& c)
{
    constexpr const char* asker = "MainMenuContentFactory";
    return std::make_unique<T>(c.Resolve<IMenuAssets>({}, asker), c.Resolve<minigame::IMiniGameSaver>({}, asker),
                               c.Resolve<content::IGameContentOrderProvider>({}, asker));
}

} // namespace

std::unique_ptr<IContentLoader> MainMenuContentFactory::CreateItemLoader(content::Game type)
{
    using content::Game;
    // Stays null when no case matches. The switch has no default, so a number cast to Game that
    // names no topic reaches the check below and throws.
    std::unique_ptr<IContentLoader> loader;
    switch (type) {
    case Game::Recommended:
        // Built apart from the others because it needs only the selector, not the assets, saver
        // and level order.
        loader = std::make_unique<RecommendedContentLoader>(
            _container.Resolve<IRecommendedGameSelector>({}, "MainMenuContentFactory"));
        break;
    case Game::AnimalMiniGame: loader = Topic<AnimalContentLoader>(_container); break;
    case Game::FigureMiniGame: loader = Topic<FigureContentLoader>(_container); break;
    case Game::NumberMiniGame: loader = Topic<NumbersContentLoader>(_container); break;
    case Game::LetterMiniGame: loader = Topic<LetterContentLoader>(_container); break;
    case Game::HouseMiniGame: loader = Topic<HouseContentLoader>(_container); break;
    case Game::FruitsAndVegetablesMiniGame: loader = Topic<FruitsAndVegetablesContentLoader>(_container); break;
    case Game::ProfessionsMiniGame: loader = Topic<ProfessionsContentLoader>(_container); break;
    case Game::ColorMiniGame: loader = Topic<ColorContentLoader>(_container); break;
    }
    if (!loader)
        throw std::invalid_argument(fmt::format("no content loader for the topic {}", int(type)));
    // A ContentLoader refuses to load items without a configuration, so it is set here, in one
    // place for every topic.
    loader->SetConfig(_config);
    return loader;
}

} // namespace mibble::menu
