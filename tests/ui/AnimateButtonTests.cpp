/*
 * Clicks a button that carries an AnimateButton and follows the punch of its scale through the
 * start and end callbacks. Time comes from the TweenWorld, so a punch advances only while the
 * world runs. The tests cover repeated enabling, clicks during a punch, switching the button off
 * and on, and calls that arrive after destruction.
 */
#include "TweenWorld.h"
#include "engine/ui/Button.h"
#include "ui/components/AnimateButton.h"

#include <gtest/gtest.h>

using namespace mibble;
using mibble::ui::components::testing::TweenWorld;

namespace {

struct ButtonFixture : ::testing::Test {
    TweenWorld world;
    engine::Node& node = world.AddRect(world.Root(), "Play", {0, 0}, {120, 120}).GetNode();
    engine::Button& button = node.Add<engine::Button>();
    ui::components::AnimateButton& animate = node.Add<ui::components::AnimateButton>(world.tweens, glm::vec2(0.2f, 0.2f));
    std::vector<std::string> log;
    engine::Subscription start = animate.OnAnimateStart([this] { log.push_back("start"); });
    engine::Subscription end = animate.OnAnimateEnd([this] { log.push_back("end"); });

    void Click() { button.OnPointerClick({}); }
};

TEST_F(ButtonFixture, OneClickPunchesOnceHoweverOftenTheButtonWasEnabled)
{
    world.Frame();
    // Enabling again must not add a second click handler, which would log more than one start for
    // a click.
    for (int i = 0; i < 3; ++i) {
        animate.SetEnabled(false);
        animate.SetEnabled(true);
    }
    Click();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_TRUE(animate.IsAnimating());
    world.Run(0.05);
    EXPECT_GT(node.LocalScale().x, 1.0f);
    // The punch has only x and y parts, so z stays at 1.
    EXPECT_EQ(node.LocalScale().z, 1.0f);
    // A click during the punch changes nothing.
    Click();
    // At about 0.15 s the punch still runs; 0.1 s later it has ended and the scale is exactly 1
    // again.
    world.Run(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    world.Run(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(animate.IsAnimating());
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
    Click();
    // The third entry is a new start: a finished punch lets the next click through.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonFixture, TheButtonSwitchesOffAndOn)
{
    world.Frame();
    animate.SetActiveButton(false);
    EXPECT_FALSE(button.IsInteractable());
    animate.SetActiveButton(true);
    EXPECT_TRUE(button.IsInteractable());
}

TEST(AnimateButton, ADestroyedButtonIgnoresClicksAndSetActive)
{
    TweenWorld world;
    engine::Node& node = world.AddRect(world.Root(), "Home", {0, 0}, {120, 120}).GetNode();
    auto& button = node.Add<engine::Button>();
    // Makes OnDestroy callable while the node and the component still exist, so late calls can be
    // tested on a live object.
    struct Probe : ui::components::AnimateButton {
        using AnimateButton::AnimateButton;
        void DestroyNow() { OnDestroy(); }
    };
    auto& animate = node.Add<Probe>(world.tweens, glm::vec2(0.1f, 0.1f));
    int started = 0;
    auto subscription = animate.OnAnimateStart([&] { ++started; });
    world.Frame();
    animate.DestroyNow();
    animate.SetActiveButton(false);
    // Still interactable, because the call to switch it off came after destruction and was
    // ignored.
    EXPECT_TRUE(button.IsInteractable());
    button.OnPointerClick({});
    world.Run(0.3);
    EXPECT_EQ(started, 0);
}

} // namespace
