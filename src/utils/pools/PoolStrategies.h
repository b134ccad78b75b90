// The three exchangeable parts of a pool: making an instance, preparing it for use, and retiring it.
#pragma once
#include "utils/pools/PoolHandlers.h"

#include <functional>

namespace mibble::utils::pools {

template <typename TInstance, typename TObjectParams> class PoolObjectCreator {
public:
    virtual ~PoolObjectCreator() = default;
    virtual TInstance Create(const TObjectParams& parameters) = 0;
};

template <typename TInstance, typename TSpawnParams> class PoolObjectSpawner {
public:
    virtual ~PoolObjectSpawner() = default;
    // Prepares the instance, which it may replace, then tells it it was spawned.
    TInstance Spawn(TInstance instance, const TSpawnParams& parameters)
    {
        Prepare(instance, parameters);
        if (auto* handler = AsHandler<IPoolObjectSpawnHandler>(instance))
            handler->OnSpawn();
        return instance;
    }

protected:
    virtual void Prepare(TInstance& instance, const TSpawnParams& parameters) = 0;
};

template <typename TInstance, typename TDespawnParams> class PoolObjectDespawner {
public:
    virtual ~PoolObjectDespawner() = default;
    // `callback` runs once the deactivation has finished, after the instance has been told.
    void Despawn(TInstance instance, const TDespawnParams& parameters, std::function<void()> callback)
    {
        Deactivate(instance, parameters, [instance, callback = std::move(callback)]() mutable {
            if (auto* handler = AsHandler<IPoolObjectDespawnHandler>(instance))
                handler->OnDespawn();
            callback();
        });
    }

protected:
    virtual void Deactivate(TInstance instance, const TDespawnParams& parameters, std::function<void()> done) = 0;
};

} // namespace mibble::utils::pools
