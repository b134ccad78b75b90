/*
 * Covers three independent parts of the scenes services: loading by name, screen orientation and
 * tablet detection. The scene tests run ScenesService on a running engine with registered loaders
 * that finish at once or throw, and step the engine before looking at an outcome. Orientation is
 * judged by its callbacks and log lines, and tablet detection by a display whose size the test
 * changes.
 */
#include "../../engine/UiFixture.h"
#include "../ServiceFakes.h"
#include "engine/core/Log.h"
#include "services/scenes/ScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "services/scenes/TabletDetector.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace mibble;
using namespace mibble::services::scenes;
using engine::LoadMode;

namespace {

struct Scenes : ::testing::Test {
    Scenes()
    {
        auto empty = [](engine::Scene*) -> engine::Task<> { co_return; };
        running.engine.Scenes().Register("A", empty);
        running.engine.Scenes().Register("B", empty);
        // With no co_ keyword in its body this lambda is a plain function, so it throws while
        // being called rather than through a task.
        running.engine.Scenes().Register("Broken", [](engine::Scene*) -> engine::Task<> { throw std::runtime_error("no pack"); });
    }
    void Load(const std::string& name, LoadMode mode)
    {
        auto load = service.LoadScene(name, mode);
        running.Step(0.5);
        ASSERT_TRUE(load.Done());
        // Called only for its exception: a failed load gives it up here, and it leaves Load for
        // the EXPECT_THROW around the call.
        load.Result();
    }

    // Declared before the service, which uses its scenes and so must be destroyed first.
    fixtures::RunningEngine running;
    ScenesService service { running.engine.Scenes() };
};

TEST_F(Scenes, ANameLoadsOnceUntilUnloadedOrASingleLoadClosesEverything)
{
    Load("A", LoadMode::Additive);
    // The repeat is refused by the call itself, before any engine step.
    EXPECT_THROW((void)service.LoadScene("A", LoadMode::Additive), std::logic_error);
    EXPECT_TRUE(service.IsLoaded("A"));
    Load("B", LoadMode::Single);
    EXPECT_FALSE(service.IsLoaded("A"));
    Load("A", LoadMode::Additive);

    auto unload = service.UnloadScene("A");
    // The name is given up as soon as the unload is asked for, although its task is only checked
    // as done after the step.
    EXPECT_FALSE(service.IsLoaded("A"));
    running.Step(0.5);
    EXPECT_TRUE(unload.Done());
    EXPECT_EQ(running.engine.Scenes().Find("A"), nullptr);
    Load("A", LoadMode::Additive);
    EXPECT_TRUE(service.IsLoaded("A") && service.IsLoaded("B"));
}

TEST_F(Scenes, AFailedLoadIsForgotten)
{
    EXPECT_THROW(Load("Broken", LoadMode::Additive), std::runtime_error);
    EXPECT_FALSE(service.IsLoaded("Broken"));
    // A runtime_error again, not the logic_error of a name already loaded, shows that the failed
    // name was released.
    EXPECT_THROW(Load("Broken", LoadMode::Additive), std::runtime_error);
}

TEST(ScreenOrientations, AutoRotationStaysInTheFamilyAskedFor)
{
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ScreenOrientationChanger changer;
    std::vector<ScreenOrientation> told;
    auto listening = changer.OnOrientationChanged([&](ScreenOrientation o) { told.push_back(o); });

    changer.SetScreenOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(changer.AllowedAutoRotation(), (AutoRotation { true, true, false, false }));
    // Asking for the current orientation logs the "before" line only and tells no listener.
    changer.SetScreenOrientation(ScreenOrientation::Portrait);
    changer.SetScreenOrientation(ScreenOrientation::LandscapeLeft);
    // Put back before the checks, because the sink writes to a local vector.
    engine::Log::SetSink(previous);

    EXPECT_EQ(changer.CurrentScreenOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(changer.AllowedAutoRotation(), (AutoRotation { false, false, true, true }));
    EXPECT_EQ(told, (std::vector<ScreenOrientation> { ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft }));
    // Three calls give five lines. The first shows that a new changer starts at LandscapeLeft, and
    // both lines of a pair name the orientation held before the change.
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "ScreenOrientationChanger: before change -> current LandscapeLeft change Portrait",
            "ScreenOrientationChanger: after change -> current LandscapeLeft change Portrait",
            "ScreenOrientationChanger: before change -> current Portrait change Portrait",
            "ScreenOrientationChanger: before change -> current Portrait change LandscapeLeft",
            "ScreenOrientationChanger: after change -> current Portrait change LandscapeLeft",
        }));
}

TEST(Tablets, SquarerThanThreeByTwoIsATablet)
{
    engine::testing::FakeDisplay display;
    TabletDetector detector(&display);
    // Long side over short side must be strictly below 1.5, whichever way the screen is held:
    // 2048/1536 is 1.33 and counts, 3/2 is exactly 1.5 and does not, 1920/1200 is 1.6 and does
    // not. An empty display is no tablet.
    const std::pair<engine::Size, bool> cases[] = { { { 2048, 1536 }, true }, { { 1920, 1200 }, false }, { { 3, 2 }, false },
        { { 1080, 2400 }, false }, { { 1536, 2048 }, true }, { { 0, 0 }, false } };
    EXPECT_FALSE(TabletDetector(nullptr).IsTablet());
    for (auto [size, tablet] : cases) {
        // The detector was built earlier, so it has to read the size on each call.
        display.size = size;
        EXPECT_EQ(detector.IsTablet(), tablet) << size.width << "x" << size.height;
    }
}

} // namespace
