// Makes a navigator's screens from its templates under its area, and keeps poolable ones hidden for reuse.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "utils/types/TypeName.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace mibble::navigation {

// The weak reference means that the pool does not keep a screen alive; an item whose screen has
// been destroyed stays in its list and is passed over.
template <typename TScreen> struct ScreenInstancePoolItem {
    bool InUse = false;
    engine::Weak<TScreen> Instance;
};

// A request looks for a free pooled instance first and builds from the templates only when there
// is none; a release either frees the pool item or destroys the node. The container and the root
// node are held by reference and must outlive the manager.
template <typename TBaseScreen> class BaseScreensInstancesManager {
public:
    BaseScreensInstancesManager(engine::Container& container, std::vector<ScreenTemplate> screensTemplates, engine::Node& transformRoot)
        : _container(container), _screensTemplates(std::move(screensTemplates)), _transformRoot(transformRoot)
    {
    }
    virtual ~BaseScreensInstancesManager() = default;

    // A free pooled instance of TScreen, shown again, or a new one made in `container` (the manager's own when null).
    template <typename TScreen> TScreen& GetInstanceFor(engine::Container* container, const ContextDecorator& decorator)
    {
        // The key comes from the type asked for, not the type built. A derived screen first
        // requested through its base is pooled under the base's name, and a later request for the
        // derived type does not find it there.
        const std::string key = utils::ShortTypeName(typeid(TScreen));
        if (auto pool = _poolsMap.find(key); pool != _poolsMap.end())
            for (auto& item : pool->second) {
                if (item.InUse || !item.Instance)
                    continue;
                // A decorator works by adding bindings before the build, and this instance is
                // already built, so the request is refused instead of dropping the bindings
                // silently.
                if (decorator)
                    throw std::logic_error("Context decorator cannot be applied to poolable screen instance " +
                                           utils::QualifiedTypeName(typeid(TScreen)));
                SetPullItemAsUsed(item);
                return static_cast<TScreen&>(*item.Instance);
            }
        TScreen& screen = CreateFromTemplate<TScreen>(container, decorator);
        if (screen.IsPoolable()) {
            auto& list = _poolsMap[key];
            // Added as free and then marked through the virtual hook, so an override of the hook
            // sees a new instance the same way as a reused one.
            list.push_back({false, engine::Weak<TBaseScreen>(&screen)});
            SetPullItemAsUsed(list.back());
        }
        return screen;
    }

    // Hides a pooled screen; destroys any other at the end of the frame.
    void ReleaseInstance(TBaseScreen& screen)
    {
        // The type under which the screen was requested is not known here, so all lists are
        // searched by address. A poolable screen found in none of them is destroyed like an
        // ordinary one.
        if (screen.IsPoolable())
            for (auto& [key, list] : _poolsMap)
                for (auto& item : list)
                    if (item.Instance.Get() == &screen) {
                        SetPullItemAsUnused(item);
                        return;
                    }
        screen.GetNode().Destroy();
    }

protected:
    // An override has to keep InUse up to date, because GetInstanceFor chooses free items by it
    // alone.
    virtual void SetPullItemAsUsed(ScreenInstancePoolItem<TBaseScreen>& item)
    {
        item.InUse = true;
        item.Instance->GetNode().SetActive(true);
    }
    virtual void SetPullItemAsUnused(ScreenInstancePoolItem<TBaseScreen>& item)
    {
        item.InUse = false;
        item.Instance->GetNode().SetActive(false);
    }

private:
    template <typename TScreen> TScreen& CreateFromTemplate(engine::Container* container, const ContextDecorator& decorator)
    {
        if (!container)
            container = &_container;
        // The first template whose screen type is TScreen or derives from it wins, so the order of
        // the list matters when a base type is requested.
        for (const ScreenTemplate& screenTemplate : _screensTemplates) {
            if (!screenTemplate.Carries<TScreen>())
                continue;
            const bool poolable = screenTemplate.poolable == Poolable::Yes;
            if (poolable) {
                // Refused on the first showing too, before anything is built; otherwise a
                // decorated request would work once and fail when the instance is reused.
                if (decorator)
                    throw std::logic_error("Context decorator cannot be applied to poolable screen instance: " +
                                           utils::QualifiedTypeName(typeid(TScreen)));
                // Pooled screens outlive the container a navigator makes for one showing.
                container = &_container;
            } else if (decorator) {
                decorator(*container);
            }
            BaseScreen& built = screenTemplate.build(_transformRoot, *container);
            // Carries only tells what type the template declares. The build function returns a
            // plain BaseScreen, so the real object is checked here.
            auto* screen = dynamic_cast<TScreen*>(&built);
            if (!screen)
                throw std::logic_error("template '" + screenTemplate.name + "' built no " + utils::QualifiedTypeName(typeid(TScreen)));
            // GetInstanceFor reads this mark to decide whether to pool the new screen, and
            // ReleaseInstance reads it to choose between hiding and destroying.
            screen->MarkPoolable(poolable);
            return *screen;
        }
        throw std::logic_error("Cannot found screen of type: " + utils::QualifiedTypeName(typeid(TScreen)));
    }

    engine::Container& _container;
    std::vector<ScreenTemplate> _screensTemplates;
    engine::Node& _transformRoot;
    std::map<std::string, std::vector<ScreenInstancePoolItem<TBaseScreen>>> _poolsMap;
};

} // namespace mibble::navigation
