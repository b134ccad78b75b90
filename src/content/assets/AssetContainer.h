// One loaded asset shared by everyone who asked for its reference, and the scene objects made from it that are
// still alive.
#pragma once
#include "content/assets/AssetReference.h"
#include "content/assets/NodeTemplate.h"
#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mibble::engine {
class Container;
}

namespace mibble::content::assets {

// What the service keeps of a container whatever its types.
class AssetContainerBase {
public:
    virtual ~AssetContainerBase() = default;
    virtual const AssetReference& BaseReference() const = 0;
    // Scene objects made from the asset and not yet released (or destroyed).
    virtual std::size_t RefsCount() const = 0;
};

template <typename TRef, typename TObject> class AssetContainer : public AssetContainerBase {
public:
    // Throws std::runtime_error when the loaded asset is not a TObject.
    AssetContainer(engine::Container& diContainer, TRef reference, const std::any& loaded)
        : _diContainer(diContainer), _reference(std::move(reference))
    {
        auto* asset = std::any_cast<std::shared_ptr<TObject>>(&loaded);
        if (!asset || !*asset)
            throw std::runtime_error("the asset at " + _reference.Text() + " is not of the requested type");
        _asset = *asset;
    }

    const std::shared_ptr<TObject>& Asset() const { return _asset; }
    const TRef& Reference() const { return _reference; }
    const AssetReference& BaseReference() const override { return _reference; }
    std::size_t RefsCount() const override
    {
        return std::count_if(_instances.begin(), _instances.end(), [](const engine::Weak<engine::Node>& n) { return n.Alive(); });
    }

    // Builds the template under `parent`, wiring it from `withContainer` or else from the service's container.
    engine::Node& CreateInstance(engine::Node& parent, engine::Container* withContainer = nullptr)
        requires std::is_same_v<TObject, NodeTemplate>
    {
        engine::Node& made = _asset->build(parent, withContainer ? *withContainer : _diContainer);
        Prune();
        _instances.emplace_back(made);
        return made;
    }
    template <typename TComponent>
    TComponent* CreateInstanceForComponent(engine::Node& parent, engine::Container* withContainer = nullptr)
        requires std::is_same_v<TObject, NodeTemplate>
    {
        return CreateInstance(parent, withContainer).template Get<TComponent>();
    }

    // Destroys an object this container made; anything else is left alone.
    void ReleaseInstance(engine::Node& instance)
    {
        auto it = std::find_if(_instances.begin(), _instances.end(), [&](const engine::Weak<engine::Node>& n) { return n.Get() == &instance; });
        if (it == _instances.end())
            return;
        _instances.erase(it);
        instance.Destroy();
    }
    void ReleaseInstance(engine::Component& instance) { ReleaseInstance(instance.GetNode()); }

private:
    void Prune()
    {
        std::erase_if(_instances, [](const engine::Weak<engine::Node>& n) { return !n.Alive(); });
    }

    engine::Container& _diContainer;
    TRef _reference;
    std::shared_ptr<TObject> _asset;
    std::vector<engine::Weak<engine::Node>> _instances;
};

} // namespace mibble::content::assets
