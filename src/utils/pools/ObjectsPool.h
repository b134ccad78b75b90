// A pool whose strategies take parameters: what to make, where to spawn, how to retire. The engine's pool keeps
// the book of which instances are in use.
#pragma once
#include "engine/pool/ObjectPool.h"
#include "utils/pools/PoolStrategies.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace mibble::utils::pools {

// Spawn, Despawn and PopulateOne leave a pointer to their parameters in a slot and call the
// engine's pool; the callbacks from Strategies read that slot to reach the creator or the
// despawner. The spawner stands outside this loop: Spawn runs it itself on the instance the
// engine's pool returns.
template <typename TInstance, typename TObjectParams, typename TSpawnParams, typename TDespawnParams> class ObjectsPool {
public:
    using Creator = PoolObjectCreator<TInstance, TObjectParams>;
    using Spawner = PoolObjectSpawner<TInstance, TSpawnParams>;
    using Despawner = PoolObjectDespawner<TInstance, TDespawnParams>;

    // Creation one step at a time, so a caller can spread it over frames. Each step yields its index.
    class IterativePopulation {
    public:
        std::optional<int> Next()
        {
            // A count of zero or less ends the run at once.
            if (_next >= _count)
                return std::nullopt;
            // Entries beyond the given parameters use defaults: with a count of 3 and two
            // parameters, steps 0 and 1 use theirs and step 2 a default one. Parameters beyond the
            // count are ignored.
            _pool.PopulateOne(_next < static_cast<int>(_params.size()) ? _params[_next] : TObjectParams{});
            // The index moves on only after the instance is made, so a step that throws is tried
            // again by the next call.
            return _next++;
        }

    private:
        friend class ObjectsPool;
        IterativePopulation(ObjectsPool& pool, int count, std::vector<TObjectParams> params)
            : _pool(pool), _count(count), _params(std::move(params))
        {
        }
        // A reference, so the pool must outlive every run started on it.
        ObjectsPool& _pool;
        int _count;
        std::vector<TObjectParams> _params;
        int _next = 0;
    };

    ObjectsPool(std::shared_ptr<Creator> creator, std::shared_ptr<Spawner> spawner, std::shared_ptr<Despawner> despawner,
                std::vector<TInstance> preInstantiatedItems = {}, int initialSize = 0, std::vector<TObjectParams> initialParams = {})
        : _creator(std::move(creator)), _spawner(std::move(spawner)), _despawner(std::move(despawner)),
          _pool(Strategies(), SetUp(std::move(preInstantiatedItems)))
    {
        // Creation calls back into _creator and _nextParams through _pool, so it waits for the
        // constructor body, when all members exist.
        Populate(initialSize, std::move(initialParams));
    }
    // The callbacks held by _pool capture this object's address, which a copied pool would still
    // point back to.
    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    // A free instance (the selector's choice, or the first), else a new one made from `objectParams`.
    TInstance Spawn(const TSpawnParams& spawnParams, const TObjectParams& objectParams, IPoolObjectSelector<TInstance>* selector = nullptr)
    {
        // Set even when a free instance may serve, because only the engine's pool knows whether it
        // will have to create one.
        Pending pending(_nextParams, objectParams);
        typename engine::ObjectPool<TInstance>::Selector choose;
        if (selector)
            choose = [selector](std::span<const TInstance> free) -> std::optional<std::size_t> {
                auto chosen = selector->Select(free);
                if (!chosen)
                    return std::nullopt;
                // The selector answers with an instance but the engine's pool wants an index, so
                // the choice is looked up by equality. One that is not among the free instances
                // counts as no choice.
                auto it = std::find(free.begin(), free.end(), *chosen);
                if (it == free.end())
                    return std::nullopt;
                return static_cast<std::size_t>(it - free.begin());
            };
        TInstance instance = _pool.Spawn(choose);
        return _spawner->Spawn(std::move(instance), spawnParams);
    }

    // The instance stays in use until its deactivation has finished.
    void Despawn(const TInstance& instance, const TDespawnParams& despawnParams)
    {
        // The slot is empty again when this returns, though a delayed deactivation may still be
        // running. A despawner must therefore take what it needs from the parameters before its
        // Deactivate returns.
        Pending pending(_despawnParams, despawnParams);
        _pool.Despawn(instance);
    }

    void Populate(int count, std::vector<TObjectParams> withParams = {})
    {
        auto run = PopulateIteratively(count, std::move(withParams));
        // The loop tests whether an index came back, not its value, so index 0 does not stop it.
        while (run.Next()) {
        }
    }
    IterativePopulation PopulateIteratively(int count, std::vector<TObjectParams> withParams = {})
    {
        return IterativePopulation(*this, count, std::move(withParams));
    }

    std::size_t Size() const { return _pool.Size(); }
    bool InUse(const TInstance& instance) const { return _pool.InUse(instance); }

private:
    // The parameters of the call in progress, which the engine's pool calls back into; cleared however it ends.
    template <typename P> struct Pending {
        // Holds the address of the caller's argument, not a copy, so the pointer is good only
        // during that call.
        Pending(const P*& slot, const P& value) : _slot(slot) { _slot = &value; }
        ~Pending() { _slot = nullptr; }
        const P*& _slot;
    };

    typename engine::ObjectPool<TInstance>::Strategies Strategies()
    {
        return {
            [this] { return Made(_creator->Create(_nextParams ? *_nextParams : TObjectParams{})); },
            {},
            [this](TInstance& instance, std::function<void()> done) { _despawner->Despawn(instance, *_despawnParams, std::move(done)); },
        };
    }
    TInstance Made(TInstance instance)
    {
        // Instances whose type does not implement the handler give null and are passed through
        // unchanged.
        if (auto* handler = AsHandler<IPoolObjectSetupHandler>(instance))
            handler->OnSetup();
        return instance;
    }
    std::vector<TInstance> SetUp(std::vector<TInstance> items)
    {
        for (auto& item : items)
            Made(item);
        return items;
    }
    void PopulateOne(const TObjectParams& params)
    {
        Pending pending(_nextParams, params);
        _pool.Populate(1);
    }

    std::shared_ptr<Creator> _creator;
    std::shared_ptr<Spawner> _spawner;
    std::shared_ptr<Despawner> _despawner;
    const TObjectParams* _nextParams = nullptr;
    const TDespawnParams* _despawnParams = nullptr;
    // Declared last, so the strategies and slots its callbacks use are built before it and
    // destroyed after it.
    engine::ObjectPool<TInstance> _pool;
};

} // namespace mibble::utils::pools
