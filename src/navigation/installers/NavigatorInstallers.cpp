/*
 * Both installers go through one template that builds a host with a child container, an instance
 * manager and a navigator, then binds the navigator in the parent container under its id. The
 * binding owns the host, so the three parts live and die together. The returned reference is
 * therefore valid only as long as something still holds the host.
 */
#include "navigation/installers/NavigatorInstallers.h"

#include "navigation/queue/QueueNavigator.h"
#include "navigation/stack/StackNavigator.h"

#include "engine/di/Container.h"

#include <memory>

namespace mibble::navigation {

namespace {

// The navigator's own container, its manager and the navigator, kept together as long as the scene's bindings.
template <typename TNavigator, typename TScreen> struct NavigatorHost {
    NavigatorHost(engine::Container& parent, const std::string& id, engine::Node& area, std::vector<ScreenTemplate> templates)
        : container(&parent, id), manager(container, std::move(templates), area), navigator(container, manager)
    {
    }
    // The order of these members matters: each is built from the ones above it, and destruction
    // runs in reverse, so the navigator goes before the manager it refers to and the manager
    // before its container.
    engine::Container container;
    BaseScreensInstancesManager<TScreen> manager;
    TNavigator navigator;
};

template <typename TNavigator, typename TScreen>
TNavigator& Install(engine::Container& container, const std::string& navigatorId, engine::Node& area, std::vector<ScreenTemplate> templates)
{
    auto host = std::make_shared<NavigatorHost<TNavigator, TScreen>>(container, navigatorId, area, std::move(templates));
    // The returned pointer addresses the navigator but shares ownership of the whole host, so
    // holding the navigator also keeps its manager and container alive.
    container.BindSingle<TNavigator>([host](engine::Container&) { return std::shared_ptr<TNavigator>(host, &host->navigator); },
                                     navigatorId);
    return container.Resolve<TNavigator>(navigatorId, "navigator installer");
}

} // namespace

StackNavigator& InstallStackNavigator(engine::Container& container, const std::string& navigatorId, engine::Node& area,
                                      std::vector<ScreenTemplate> screensTemplates)
{
    return Install<StackNavigator, StackScreen>(container, navigatorId, area, std::move(screensTemplates));
}

QueueNavigator& InstallQueueNavigator(engine::Container& container, const std::string& navigatorId, engine::Node& area,
                                      std::vector<ScreenTemplate> screensTemplates)
{
    return Install<QueueNavigator, QueueScreen>(container, navigatorId, area, std::move(screensTemplates));
}

} // namespace mibble::navigation
