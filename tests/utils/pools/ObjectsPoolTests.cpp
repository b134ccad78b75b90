/*
 * Exercises the generic pool with plain items that count their setup, spawn and despawn calls.
 * Small collaborators stand in for the pool's roles: one makes items, one records where an item
 * was spawned, one retires items at once or on demand, and selectors choose among the free ones.
 * An item is made and set up once, then moves between free and in use, and it becomes free when
 * its retirement reports that it is done.
 */
#include "utils/pools/ObjectsPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace mibble::utils::pools;

namespace {

struct Item : IPoolObjectSetupHandler, IPoolObjectSpawnHandler, IPoolObjectDespawnHandler {
    explicit Item(std::string madeWith) : madeWith(std::move(madeWith)) {}
    void OnSetup() override { ++setups; }
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    // Keeps the creation parameter, so a test can tell a newly made item from a reused one.
    std::string madeWith;
    std::string spawnedAt;
    int setups = 0, spawns = 0, despawns = 0;
};
using ItemPtr = std::shared_ptr<Item>;

struct Maker final : PoolObjectCreator<ItemPtr, std::string> {
    ItemPtr Create(const std::string& parameters) override { return std::make_shared<Item>(parameters); }
};
struct Placer final : PoolObjectSpawner<ItemPtr, std::string> {
    void Prepare(ItemPtr& instance, const std::string& parameters) override { instance->spawnedAt = parameters; }
};
// Retires at once, or keeps the retirement pending until the test finishes it.
struct Retirer final : PoolObjectDespawner<ItemPtr, bool> {
    void Deactivate(ItemPtr, const bool& later, std::function<void()> done) override
    {
        // The pool learns that the item is retired through done. Storing the callback leaves the
        // item in use until a test calls it.
        if (later)
            pending.push_back(std::move(done));
        else
            done();
    }
    std::vector<std::function<void()>> pending;
};

struct NoneSelector final : IPoolObjectSelector<ItemPtr> {
    std::optional<ItemPtr> Select(std::span<const ItemPtr> instances) override
    {
        // Records how many free items were on offer, then declines them.
        offered = instances.size();
        return std::nullopt;
    }
    std::size_t offered = 0;
};
struct LastSelector final : IPoolObjectSelector<ItemPtr> {
    // Needs a non-empty span, since back() has no element to return otherwise.
    std::optional<ItemPtr> Select(std::span<const ItemPtr> instances) override { return instances.back(); }
};

using Pool = ObjectsPool<ItemPtr, std::string, std::string, bool>;

struct ObjectsPoolTest : ::testing::Test {
    std::shared_ptr<Retirer> retirer = std::make_shared<Retirer>();
    std::unique_ptr<Pool> Make(std::vector<ItemPtr> premade, int initialSize, std::vector<std::string> params = {})
    {
        // The retirer is shared with the fixture, so a test can reach its pending callbacks after
        // the pool is built.
        return std::make_unique<Pool>(std::make_shared<Maker>(), std::make_shared<Placer>(), retirer, std::move(premade), initialSize, std::move(params));
    }
};

TEST_F(ObjectsPoolTest, StartsWithPremadeAndPopulatedItemsAllFreeAndSetUp)
{
    auto premade = std::make_shared<Item>("premade");
    auto pool = Make({premade}, 3, {"first"});
    // One premade item plus three populated ones.
    EXPECT_EQ(pool->Size(), 4u);
    EXPECT_EQ(premade->setups, 1);
    EXPECT_FALSE(pool->InUse(premade));

    auto a = pool->Spawn("here", "unused");
    EXPECT_EQ(a, premade);
    EXPECT_EQ(a->spawnedAt, "here");
    EXPECT_EQ(a->spawns, 1);
    // The premade item was handed out first, then the populated ones in order. The parameter list
    // has one entry for three items, so the items after the first are made from a default string.
    EXPECT_EQ(pool->Spawn("there", "unused")->madeWith, "first");
    EXPECT_EQ(pool->Spawn("there", "unused")->madeWith, "");
}

TEST_F(ObjectsPoolTest, MakesANewItemWhenNoneIsFreeOrTheSelectorDeclines)
{
    auto pool = Make({}, 1);
    auto only = pool->Spawn("a", "x");
    auto made = pool->Spawn("b", "fresh");
    EXPECT_NE(made, only);
    EXPECT_EQ(made->madeWith, "fresh");
    EXPECT_EQ(made->setups, 1);

    pool->Despawn(only, false);
    NoneSelector none;
    auto declined = pool->Spawn("c", "declined", &none);
    // Only the despawned item is free at this point. Declining it makes a new item and leaves the
    // free one where it was.
    EXPECT_EQ(none.offered, 1u);
    EXPECT_EQ(declined->madeWith, "declined");
    EXPECT_FALSE(pool->InUse(only));

    pool->Despawn(made, false);
    LastSelector last;
    // Two items are free, in the order they were despawned, so the last one is made.
    EXPECT_EQ(pool->Spawn("d", "x", &last), made);
}

TEST_F(ObjectsPoolTest, AnItemIsFreeOnlyWhenItsRetirementHasFinished)
{
    auto pool = Make({}, 1);
    auto item = pool->Spawn("a", "x");
    pool->Despawn(item, true);
    EXPECT_TRUE(pool->InUse(item));
    EXPECT_EQ(item->despawns, 0);
    // An item whose retirement is pending is not offered, so a second one is made.
    EXPECT_NE(pool->Spawn("b", "meanwhile"), item);
    retirer->pending.front()();
    EXPECT_EQ(item->despawns, 1);
    EXPECT_FALSE(pool->InUse(item));
    EXPECT_EQ(pool->Spawn("c", "x"), item);
}

TEST_F(ObjectsPoolTest, IterativePopulationMakesOneItemPerStep)
{
    auto pool = Make({}, 0);
    // Items are made as Next is called, each call returning the index of the item. Two calls out
    // of a possible five leave the pool at two items.
    auto run = pool->PopulateIteratively(5, {"p0", "p1"});
    EXPECT_EQ(run.Next(), 0);
    EXPECT_EQ(run.Next(), 1);
    EXPECT_EQ(pool->Size(), 2u);
    auto fresh = pool->PopulateIteratively(1);
    EXPECT_EQ(fresh.Next(), 0);
    // The end of the run is reported as an empty optional, and that extra call adds no item.
    EXPECT_EQ(fresh.Next(), std::nullopt);
    EXPECT_EQ(pool->Size(), 3u);
    // A premade list of two null entries is refused while the pool is being built.
    EXPECT_THROW(Make({nullptr, nullptr}, 0), std::invalid_argument);
}

} // namespace
