/*
 * Checks how assets are loaded, shared, counted and released, using a catalogue that the test can
 * hold back or make fail. Requests run as tasks in the fixture's scope and move on when its
 * scheduler is stepped; Take puts each result where the test can read it. The service keeps one
 * load per reference and counts its callers, and the catalogue is told to release once nobody
 * holds the asset and nothing made from it lives. The last test uses the real catalogue without a
 * scheduler.
 */
#include "content/assets/AssetCatalogue.h"
#include "content/assets/AssetsInstallers.h"
#include "content/assets/AssetsService.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>
#include <map>

using namespace mibble;
using content::assets::AssetReference;

namespace {

struct Clip {
    std::string name;
};
using ClipContainer = content::assets::AssetContainer<AssetReference, Clip>;
using TemplateContainer = content::assets::AssetContainer<AssetReference, content::assets::NodeTemplate>;

// A catalogue whose loads finish when the test says, and fail as often as it is told.
class SlowCatalogue : public content::assets::IAssetCatalogue {
public:
    engine::Task<std::any> Load(AssetReference reference) override
    {
        // Counted on entry, before the wait and the possible failure, so loads is the number of
        // attempts and not of successes.
        ++loads;
        co_await engine::WaitUntil([this] { return open; });
        // Counted down on each failure: a value of 3 makes three attempts throw and the fourth
        // succeed.
        if (failures > 0) {
            --failures;
            throw std::runtime_error("no network for " + reference.key);
        }
        // This one key gives a node template; other keys give a Clip named after the key, so a
        // test picks the asset's type by its key.
        if (reference.key == "menu")
            co_return std::any(std::make_shared<content::assets::NodeTemplate>(content::assets::NodeTemplate{
                [](engine::Node& parent, engine::Container&) -> engine::Node& { return parent.AddChild("Menu"); }}));
        co_return std::any(std::make_shared<Clip>(Clip{reference.key}));
    }
    void Release(const AssetReference& reference) override { released.push_back(reference.key); }

    int loads = 0;
    int failures = 0;
    bool open = true;
    std::vector<std::string> released;
};

// The task is taken by value, so it lives in the coroutine's own frame while it is awaited. The
// target is written only when the load succeeds and has to outlive this task.
template <typename T> engine::Task<> Take(engine::Task<std::shared_ptr<T>> load, std::shared_ptr<T>* into)
{
    *into = co_await load;
}

struct ServiceFixture : ::testing::Test {
    engine::Scheduler clock;
    engine::Container di;
    SlowCatalogue catalogue;
    content::assets::AssetsService service{di, catalogue};
    std::vector<std::string> errors;
    // A std::map keeps its elements in place when others are added. Get relies on this, as it
    // gives a running task the address of a slot.
    std::map<std::string, std::shared_ptr<ClipContainer>> held;
    // After what its tasks write to, so that it goes first.
    engine::TaskScope scope;
    // The sink captures this fixture, so the destructor puts the previous one back before any
    // member, errors included, is destroyed.
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    ~ServiceFixture() override { engine::Log::SetSink(previous); }

    // Null until the load ends.
    std::shared_ptr<ClipContainer>& Get(const std::string& key)
    {
        std::shared_ptr<ClipContainer>& slot = held[key];
        scope.Start(Take(service.GetContainer<AssetReference, Clip>({key}), &slot));
        // One short step is enough for a load to finish while the catalogue is open and not
        // failing.
        clock.Step(0.016);
        return slot;
    }
    void Pass(double seconds)
    {
        // Quarter seconds are exact in binary, so the sum does not drift: 1.75 takes exactly seven
        // steps.
        for (double t = 0; t < seconds; t += 0.25)
            clock.Step(0.25);
    }
};

TEST_F(ServiceFixture, CallersAtTheSameTimeShareOneLoadAndAreEachCounted)
{
    // Held closed so that both requests are made before the load can end.
    catalogue.open = false;
    std::shared_ptr<ClipContainer> first, second;
    scope.Start(Take(service.GetContainer<AssetReference, Clip>({"hello"}), &first));
    scope.Start(Take(service.GetContainer<AssetReference, Clip>({"hello"}), &second));
    clock.Step(0.016);
    EXPECT_EQ(first, nullptr);
    catalogue.open = true;
    clock.Step(0.016);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Asset()->name, "hello");
    EXPECT_EQ(catalogue.loads, 1);
    EXPECT_EQ(service.ReferenceCount({"hello"}), 2);

    // Two callers were counted, so the first return only lowers the count to 1 and the second
    // releases the asset.
    service.ReleaseContainer(*first);
    EXPECT_TRUE(catalogue.released.empty());
    service.ReleaseContainer(*second);
    EXPECT_EQ(catalogue.released, std::vector<std::string>{"hello"});
    // Given back once too often: logged, and the count stays at 0.
    service.ReleaseContainer(*second);
    EXPECT_EQ(errors.back(), "Cannot find container with provided ref hello");
    EXPECT_EQ(service.ReferenceCount({"hello"}), 0);
    // Asked for again, it loads again.
    EXPECT_NE(Get("hello"), first);
    EXPECT_EQ(catalogue.loads, 2);
}

TEST_F(ServiceFixture, FailedLoadsRetryAfterGrowingWaitsThatASuccessResets)
{
    catalogue.failures = 3;
    std::shared_ptr<ClipContainer> got;
    scope.Start(Take(service.GetContainer<AssetReference, Clip>({"song"}), &got));
    std::vector<double> attempts;
    // The first attempt is made when the task starts, before this loop reads the count, so the
    // loop records just the retries: four loads, three recorded times.
    for (double t = 0; t < 20 && !got; t += 0.25) {
        int before = catalogue.loads;
        clock.Step(0.25);
        if (catalogue.loads != before)
            attempts.push_back(clock.Now());
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(errors.size(), 3u);
    ASSERT_EQ(attempts.size(), 3u);
    // The waits double, 2, 4 and 8 seconds, which puts the retries near 2.25, 6.25 and 14.25 and
    // within the limit of 20.
    EXPECT_NEAR(attempts[0], 2.25, 0.3);
    EXPECT_NEAR(attempts[1] - attempts[0], 4, 0.3);
    EXPECT_NEAR(attempts[2] - attempts[1], 8, 0.3);

    catalogue.failures = 1;
    Get("drum");
    int before = catalogue.loads;
    // After the success above the wait is back at 2 seconds: no retry by 1.75, one by 2.25. Had it
    // gone on growing from 8, the second check would fail.
    Pass(1.75);
    EXPECT_EQ(catalogue.loads, before);
    Pass(0.5);
    EXPECT_EQ(catalogue.loads, before + 1);
}

TEST_F(ServiceFixture, AnAssetStaysWhileAnythingMadeFromItLives)
{
    engine::Scene scene("Test");
    std::shared_ptr<TemplateContainer> menu;
    scope.Start(Take(service.GetContainer<AssetReference, content::assets::NodeTemplate>({"menu"}), &menu));
    clock.Step(0.016);
    ASSERT_NE(menu, nullptr);
    engine::Node& made = menu->CreateInstance(scene.Root());
    EXPECT_EQ(made.Name(), "Menu");
    EXPECT_EQ(menu->RefsCount(), 1u);

    // The only caller has given the container back, but the node made from it is alive, so the
    // catalogue is not told to release yet.
    service.ReleaseContainer(*menu);
    EXPECT_TRUE(catalogue.released.empty());
    // Releasing the object does not let the asset go by itself; the next release with nothing alive does.
    engine::Node& stranger = scene.Root().AddChild("Stranger");
    // This node did not come from the container. One instance and two releases end at 0, so a
    // foreign node does not push the count below it.
    menu->ReleaseInstance(stranger);
    menu->ReleaseInstance(made);
    EXPECT_EQ(menu->RefsCount(), 0u);
    EXPECT_TRUE(catalogue.released.empty());
    service.ReleaseContainer(*menu);
    EXPECT_EQ(catalogue.released, std::vector<std::string>{"menu"});
}

TEST_F(ServiceFixture, AReferenceLoadedAsAnotherTypeGivesNone)
{
    ASSERT_NE(Get("beep"), nullptr);
    std::shared_ptr<TemplateContainer> wrong;
    // The key is already held as a Clip container, so this request meets an entry of another type
    // and ends with null instead of a wrong cast.
    scope.Start(Take(service.GetContainer<AssetReference, content::assets::NodeTemplate>({"beep"}), &wrong));
    clock.Step(0.016);
    EXPECT_EQ(wrong, nullptr);
}

TEST_F(ServiceFixture, APersistentProviderTakesOneReferenceAndGivesItBackOnDispose)
{
    engine::Container scene(&di, "scene");
    content::assets::InstallAssetsService(di, catalogue);
    using Provider = content::assets::PersistentAssetContainersProvider<AssetReference, Clip>;
    // The provider is built over the fixture's own service, not the one just installed in di, so
    // the reference count below is read from service.
    scene.BindSingle<Provider>([this](engine::Container&) { return new Provider(service); });
    auto& provider = scene.Resolve<Provider>();
    catalogue.open = false;
    std::shared_ptr<ClipContainer> got[3];
    for (auto& slot : got)
        scope.Start(Take(provider.GetContainer({"bell"}), &slot));
    catalogue.open = true;
    clock.Step(0.016);
    // A fourth request, made after the load has ended. It gets the same container, and the service
    // still counts one reference for the provider as a whole.
    scope.Start(Take(provider.GetContainer({"bell"}), &got[2]));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(catalogue.loads, 1);
    EXPECT_EQ(service.ReferenceCount({"bell"}), 1);
    // Disposing the child container disposes the provider, which gives back its single reference
    // and so releases the asset.
    scene.Dispose();
    EXPECT_EQ(catalogue.released, std::vector<std::string>{"bell"});
}

TEST(AssetCatalogue, LoadsWhatItsKeysAreBoundToAndRefusesTheRest)
{
    content::assets::AssetCatalogue catalogue;
    catalogue.AddValue("star", std::make_shared<Clip>(Clip{"twinkle"}));
    auto star = catalogue.Load({"star"});
    // There is no scheduler in this test, so the load has to be complete as soon as Load returns.
    ASSERT_TRUE(star.Done());
    // any_cast needs the exact stored type, here the shared pointer to Clip that AddValue was
    // given.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Clip>>(star.Result())->name, "twinkle");
    auto missing = catalogue.Load({"moon"});
    // Load itself returns normally for an unknown key; the error is kept in the task and thrown
    // when the result is read.
    EXPECT_THROW(missing.Result(), std::out_of_range);
}

} // namespace
