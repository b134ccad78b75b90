/*
 * Opens the age gate in a real navigation queue over an offscreen world, types birth years on its
 * keypad and checks what comes out. A year can end in a result, a saved flag and an age signal, or
 * in a shake that empties the cells and leaves the gate in the queue. GateWorld builds the
 * services, keeps what they report and advances the tweens with each engine frame. Open must come
 * before keys are pressed, because keys and cells are looked up by name in the live tree. The last
 * tests cover the layout choice and save screenshots.
 */
#include "../engine/UiFixture.h"
#include "services/ServiceFakes.h"
#include "services/support/SavedData.h"
#include "support/PackPictures.h"
#include "support/ShotWorld.h"

#include "ui/screens/ScreenKit.h"
#include "ui/screens/age_gate/AgeAlertScreen.h"
#include "ui/screens/age_gate/AgeAlertTemplate.h"
#include "ui/screens/age_gate/Keypad.h"
#include "ui/theme/Theme.h"

#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/queue/QueueNavigator.h"
#include "platform/text/SdlFonts.h"
#include "services/bootstrap/IBootstrapService.h"

#include "engine/render/Camera.h"
#include "engine/text/Typeface.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"

#include "services/timers/LocalClock.h"

#include <gtest/gtest.h>

using namespace mibble;
using ui::age_gate::AgeAlertScreen;
using ui::age_gate::BaseAgeAlert;

namespace {

// Mid-2026 in every time zone.
const auto kNow = std::chrono::sys_days(std::chrono::year{2026} / 6 / 15) + std::chrono::hours(12);

// Stores the gate's answer once its task finishes; until then the optional stays empty, which is
// how the tests tell that a gate is still open. `result` must outlive the coroutine.
engine::Task<> Watch(engine::Task<bool> pending, std::optional<bool>* result) { *result = co_await std::move(pending); }

// The first active node called `name`, depth first.
engine::Node* Named(engine::Node& from, std::string_view name)
{
    // An inactive node ends the search below it too, so nothing under a hidden parent is found.
    if (!from.ActiveSelf())
        return nullptr;
    if (from.Name() == name)
        return &from;
    for (const auto& child : from.Children())
        if (auto* found = Named(*child, name))
            return found;
    return nullptr;
}

struct GateWorld {
    explicit GateWorld(engine::Size size = {1280, 720}) : world(size)
    {
        // The tweens move only through this hook, so fades and shakes advance only while the world
        // runs frames.
        ticking = world.engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        auto& cameraNode = world.engine.Scenes().Find("game")->Root().AddChild("Camera");
        kit = std::make_unique<ui::ScreenKit>(ui::ScreenKit{world.display, cameraNode.Add<engine::Camera>(), pack.pictures, pack.files, face});
        container.BindInstance(*kit);
        container.BindInstance(tweens);
        container.BindInstance(clock);
        // Bound under the interface type, so that it is found by that type rather than by the
        // concrete class.
        container.BindInstance<services::saving::ISavingService>(*saved.saving);
        container.BindInstance<analytics::IAnalyticsService>(analytics);
        container.BindInstance(bus);
        auto& area = world.Root().AddChild("Alerts");
        area.Add<engine::RectTransform>().Stretch();
        queue = &navigation::InstallQueueNavigator(container, navigation::kRootAlertsNavigator, area, {ui::age_gate::AgeAlertTemplate()});
        ages = bus.Subscribe<services::bootstrap::UserAgeApplySignal>([this](const auto& s) { signalled.push_back(s.age); });
    }
    // The gates go before the services they report to.
    ~GateWorld() { world.engine.Scenes().Clear(); }
    // The frame and signal callbacks hold `this`, so the world must stay where it was built.
    GateWorld(const GateWorld&) = delete;
    GateWorld& operator=(const GateWorld&) = delete;

    // The pair holds the age to reach and whether a younger player may pass through. With no pair,
    // the gate gets no decorator and falls back on its own defaults.
    AgeAlertScreen& Open(std::optional<std::pair<int, bool>> threshold)
    {
        auto& gate = threshold ? queue->Enqueue<AgeAlertScreen>(BaseAgeAlert::GetContextDecorator(threshold->first, threshold->second))
                               : queue->Enqueue<AgeAlertScreen>();
        // Watching starts before any frame runs; the 40 frames, about 0.67 s, then give the gate
        // time to open.
        watching.Start(Watch(gate.GetResult(), &result));
        world.Run(40);
        return gate;
    }
    // Clicks the button directly, without hit testing, so a covered button responds as well. A
    // failed assert leaves only this function, and Type would go on with its next digit.
    void Press(const std::string& key)
    {
        engine::Node* node = Named(world.Root(), key);
        ASSERT_NE(node, nullptr) << key;
        node->Get<engine::Button>()->OnPointerClick({});
        world.Run(1);
    }
    void Type(const std::string& year)
    {
        for (char digit : year)
            Press(std::string("Key") + digit);
    }
    // Joins the four cells from left to right. Empty cells add nothing, so two typed digits read
    // as "20". A gate must be in the tree, since the lookup is not checked.
    std::string Cells()
    {
        std::string text;
        for (int i = 0; i < 4; ++i)
            text += Named(world.Root(), "Cell" + std::to_string(i))->Get<ui::age_gate::DigitInput>()->GetText();
        return text;
    }
    bool Saved() { return saved.saving->GetPackage<bool>(AgeAlertScreen::AGE_IS_VALID, false).Item; }

    // As the first member, the world would be destroyed last, after the bus and the analytics.
    // That is why the destructor clears the scenes itself.
    test_support::ShotWorld world;
    test_support::PackPictures pack{&world.display};
    platform::SdlFonts fonts;
    std::shared_ptr<engine::Typeface> face = std::make_shared<engine::Typeface>(fonts, std::string(MIBBLE_TEST_PACK) + "/fonts/Andika-Bold.ttf");
    std::unique_ptr<ui::ScreenKit> kit;
    // Takes noon UTC as local time without an offset, so the year that ages are counted from is
    // 2026 on any machine.
    services::timers::LocalClock clock{[] { return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(kNow).time_since_epoch()); }};
    engine::TweenRunner tweens;
    engine::Subscription ticking;
    fixtures::SavedData saved;
    std::vector<std::string> events;
    fixtures::FakeAnalytics analytics{events};
    engine::SignalBus bus;
    engine::Container container;
    navigation::QueueNavigator* queue = nullptr;
    engine::Subscription ages;
    std::vector<int> signalled;
    std::optional<bool> result;
    engine::TaskScope watching;
};

TEST(AgeGate, ATypedYearPassesOrShakesByTheAgeItGives)
{
    struct Case {
        std::optional<std::pair<int, bool>> threshold;
        std::string year;
        std::optional<bool> result; // none: the gate shook and stays
        // True whenever the gate lets the player on, even below the threshold: the year 2020 gives
        // the result false but is saved.
        bool saved;
    };
    // The age is 2026 minus the year. 1900 gives 126 and 2099 gives -73; both are refused although
    // pass-through is on.
    const Case cases[] = {
        {{{13, true}}, "2010", true, true},    // 16 reaches 13
        {{{18, false}}, "2010", std::nullopt, false},
        {{{13, true}}, "2020", false, true},   // 6: passes through, yet below the threshold
        {{{13, true}}, "1900", std::nullopt, false},
        {{{13, true}}, "2099", std::nullopt, false},
        {std::nullopt, "2010", std::nullopt, false}, // without a decorator: 18, no pass-through
        {std::nullopt, "1990", true, true},
    };
    for (const Case& c : cases) {
        GateWorld gate;
        gate.Open(c.threshold);
        gate.Type(c.year);
        // Half a second covers both outcomes: the gate leaving the queue, or the shake and the
        // clearing after it.
        gate.world.Run(30);
        EXPECT_EQ(gate.result, c.result) << c.year;
        EXPECT_EQ(gate.Saved(), c.saved) << c.year;
        if (c.result) {
            // The real age is signalled even when it is below the threshold, such as 6 for 2020.
            EXPECT_EQ(gate.signalled, std::vector<int>{2026 - std::stoi(c.year)});
            EXPECT_EQ(gate.queue->QueueSize(), 0u);
        } else {
            EXPECT_EQ(gate.Cells(), "") << "cleared 200 ms after the shake";
            EXPECT_EQ(gate.queue->QueueSize(), 1u);
        }
    }
}

TEST(AgeGate, EraseStepsBackAndStopsAtTheFirstCell)
{
    GateWorld gate;
    gate.Open({{13, false}});
    // Erasing with nothing typed must not move the position, or the digits that follow would land
    // in the wrong cells.
    gate.Press("Erase");
    gate.Type("20");
    EXPECT_EQ(gate.Cells(), "20");
    gate.Press("Erase");
    gate.Press("Erase");
    // One erase more than there are digits; the year typed next must still start in the first
    // cell.
    gate.Press("Erase");
    EXPECT_EQ(gate.Cells(), "");
    gate.Type("1985");
    gate.world.Run(30);
    EXPECT_EQ(gate.result, true);
}

TEST(AgeGate, ClosingGivesFalseAndKeysOrClosesDuringTheFadeOutAreIgnored)
{
    GateWorld gate;
    auto& first = gate.Open({{13, true}});
    auto& second = gate.queue->Enqueue<AgeAlertScreen>();
    (void)second;
    gate.Press("Close");
    EXPECT_EQ(gate.result, false);
    // The first gate is fading out: its close and its keys must not reach the gate behind it.
    first.HandleCloseButtonClick();
    // 1980 gives 46, enough to pass either gate, so an unsaved flag and one gate left in the queue
    // show that no key got through.
    gate.Type("1980");
    gate.world.Run(60);
    EXPECT_EQ(gate.queue->QueueSize(), 1u);
    EXPECT_FALSE(gate.Saved());
    gate.queue->Dequeue();
    gate.world.Run(60);
    // Each gate reports its start when it is made, and its close when it goes.
    EXPECT_EQ(gate.events, (std::vector<std::string>{"age_modal/screen_showed", "age_modal/screen_showed", "age_modal/close", "age_modal/close"}));
}

TEST(AgeGate, OnlyATallScreenKeepsMibbleAndTheTallLayout)
{
    engine::TweenRunner tweens;
    // Despite the method's name, the landscape size counts as true as well. Only 1080x2340, with a
    // height of about 2.17 times the width, gives false; 1920/1080 is about 1.78.
    for (auto [size, shifted] : {std::pair{engine::Size{1080, 1920}, true}, {engine::Size{1080, 2340}, false}, {engine::Size{1280, 720}, true}}) {
        engine::testing::FakeDisplay display;
        display.size = size;
        BaseAgeAlert gate(tweens, {}, &display, {});
        EXPECT_EQ(gate.Is16by9(), shifted) << size.width << "x" << size.height;
    }
}

TEST(AgeGate, Screenshots)
{
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}}) {
        GateWorld gate(size);
        gate.Open({{13, true}});
        // Half a year, so the shot shows filled and empty cells; the two digits typed later
        // complete 1912.
        gate.Type("19");
        gate.world.Run(10);
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        auto shot = gate.world.Shot();
        test_support::SaveShot(gate.pack.codec, shot, "age-gate-" + tag);
        // The cream popup fills the middle; the veil dims the sky above it.
        EXPECT_GT(test_support::Share(shot, {size.width / 2 - 20, size.height / 2 - 250, 40, 10}, ui::theme::colors::Cream), 0.8f) << tag;
        // Fewer than 40 of the box's 400 pixels may still show the plain sky colour.
        EXPECT_LT(test_support::Share(shot, {size.width / 2, 4, 40, 10}, ui::theme::colors::Sky), 0.1f) << tag;
        // 1912 is more than a hundred years ago: the popup shakes.
        gate.Type("12");
        // Four frames are about 67 ms, which catches the popup before the cells are cleared.
        gate.world.Run(4);
        test_support::SaveShot(gate.pack.codec, gate.world.Shot(), "age-gate-shake-" + tag);
    }
}

} // namespace
