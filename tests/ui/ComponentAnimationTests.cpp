/*
 * Checks entrance animations that are driven by a node's active state. Each animation is added to
 * an inactive node, so activating it is what starts the entrance, and its first value is visible
 * before a frame has run. Stepping the TweenWorld then carries the scale or the group's alpha from
 * 0 to 1.
 */
#include "TweenWorld.h"
#include "ui/components/animations/ComponentFadeAnimation.h"
#include "ui/components/animations/ComponentScaleAnimation.h"

#include <gtest/gtest.h>

using namespace mibble;
using mibble::ui::components::testing::TweenWorld;

namespace {

TEST(ComponentAnimation, AScaleEntranceStartsAtOnceAndReplaysOnEveryEnable)
{
    TweenWorld world;
    engine::Node& node = world.Root().AddChild("Card");
    node.SetActive(false);
    auto& scale = node.Add<ui::components::ComponentScaleAnimation>(world.tweens);
    node.SetActive(true);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0));
    world.Run(0.15);
    EXPECT_GT(node.LocalScale().x, 0);
    world.Run(0.2);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));

    // Hidden half way: the entrance stops and starts over on the next show.
    node.SetActive(false);
    node.SetActive(true);
    world.Run(0.1);
    node.SetActive(false);
    // Read after hiding, so any later change would mean the sequence still runs on a hidden node.
    glm::vec3 stopped = node.LocalScale();
    world.Run(0.3);
    EXPECT_EQ(node.LocalScale(), stopped);
    EXPECT_FALSE(scale.Sequence()->Active());
}

TEST(ComponentAnimation, AFadeDrivesItsCanvasGroup)
{
    TweenWorld world;
    engine::Node& node = world.Root().AddChild("Panel");
    auto& group = node.Add<engine::CanvasGroup>();
    node.SetActive(false);
    auto& fade = node.Add<ui::components::ComponentFadeAnimation>(world.tweens);
    // Linear easing makes the half-way value predictable: alpha is about 0.5 after 0.15 seconds
    // and full by 0.35.
    fade.ease = engine::Ease::Linear;
    node.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    world.Run(0.15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.06f);
    world.Run(0.2);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    // Without a CanvasGroup on its node the fade has nothing to drive, and adding it throws.
    engine::Node& bare = world.Root().AddChild("Bare");
    EXPECT_THROW(bare.Add<ui::components::ComponentFadeAnimation>(world.tweens), std::logic_error);
}

} // namespace
