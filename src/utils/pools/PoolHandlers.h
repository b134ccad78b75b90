// What a pooled instance, or the caller, may implement to hear of the pool's events.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

namespace mibble::utils::pools {

class IPoolObjectSetupHandler {
public:
    virtual ~IPoolObjectSetupHandler() = default;
    // Once, when the instance joins the pool.
    virtual void OnSetup() = 0;
};

class IPoolObjectSpawnHandler {
public:
    virtual ~IPoolObjectSpawnHandler() = default;
    virtual void OnSpawn() = 0;
};

class IPoolObjectDespawnHandler {
public:
    virtual ~IPoolObjectDespawnHandler() = default;
    virtual void OnDespawn() = 0;
};

// Chooses one of the free instances, or none to have a new one made.
template <typename TInstance> class IPoolObjectSelector {
public:
    virtual ~IPoolObjectSelector() = default;
    virtual std::optional<TInstance> Select(std::span<const TInstance> instances) = 0;
};

// The handler an instance implements, or null: instances are pointers, shared pointers or values.
template <typename Handler, typename TInstance> Handler* AsHandler(TInstance& instance)
{
    if constexpr (std::is_pointer_v<TInstance>) {
        if constexpr (std::is_polymorphic_v<std::remove_pointer_t<TInstance>>)
            return dynamic_cast<Handler*>(instance);
        else
            return nullptr;
    } else if constexpr (requires { typename TInstance::element_type; instance.get(); }) {
        if constexpr (std::is_polymorphic_v<typename TInstance::element_type>)
            return dynamic_cast<Handler*>(instance.get());
        else
            return nullptr;
    } else if constexpr (std::is_base_of_v<Handler, TInstance>) {
        return &instance;
    } else {
        return nullptr;
    }
}

} // namespace mibble::utils::pools
