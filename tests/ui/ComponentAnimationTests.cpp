#include "TweenWorld.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "ui/components/animations/ButtonScaleAnimation.h"
#include "ui/components/animations/ComponentFadeAnimation.h"
#include "ui/components/animations/ComponentOffsetAnimation.h"

#include <gtest/gtest.h>

using namespace mibble;
using mibble::ui::components::testing::TweenWorld;

namespace {

engine::Task<> Note(ui::components::BaseComponentAnimation* animation, engine::Scheduler* clock, double* endedAt)
{
    co_await animation->PlayBackwardsAsync();
    *endedAt = clock->Now();
}

TEST(ComponentAnimation, AScaleEntranceStartsAtOnceAndReplaysOnEveryEnable)
{
    TweenWorld world;
    engine::Node& node = world.Root().AddChild("Card");
    node.SetActive(false);
    auto& scale = node.Add<ui::components::ComponentScaleAnimation>(world.tweens);
    scale.delay = 0.2f;
    node.SetActive(true);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0));
    world.Run(0.15);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0));
    world.Run(0.4);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));

    // Hidden half way: the entrance stops and starts over on the next show.
    node.SetActive(false);
    node.SetActive(true);
    world.Run(0.3);
    node.SetActive(false);
    glm::vec3 stopped = node.LocalScale();
    world.Run(0.3);
    EXPECT_EQ(node.LocalScale(), stopped);
    EXPECT_FALSE(scale.Sequence()->Active());
}

TEST(ComponentAnimation, PlayingBackwardsWaitsTheDelayAndDurationInWholeMilliseconds)
{
    TweenWorld world;
    engine::Node& node = world.Root().AddChild("Card");
    auto& offset = node.Add<ui::components::ComponentOffsetAnimation>(world.tweens);
    offset.activateOnEnable = false;
    offset.fromOffset = {0, -300, 0};
    offset.delay = 0.1f;
    world.Frame();
    engine::TaskScope scope;
    double start = world.engine.Tasks().Now(), endedAt = -1;
    scope.Start(Note(&offset, &world.engine.Tasks(), &endedAt));
    world.Run(0.5);
    EXPECT_NEAR(endedAt - start, 0.4, 1.5 * TweenWorld::kFrame);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, -300);

    offset.Play();
    world.Run(0.45);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 0);
}

TEST(ComponentAnimation, AFadeDrivesItsCanvasGroup)
{
    TweenWorld world;
    engine::Node& node = world.Root().AddChild("Panel");
    auto& group = node.Add<engine::CanvasGroup>();
    node.SetActive(false);
    auto& fade = node.Add<ui::components::ComponentFadeAnimation>(world.tweens);
    fade.ease = engine::Ease::Linear;
    node.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    world.Run(0.15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.06f);
    world.Run(0.2);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    engine::Node& bare = world.Root().AddChild("Bare");
    EXPECT_THROW(bare.Add<ui::components::ComponentFadeAnimation>(world.tweens), std::logic_error);
}

TEST(ComponentAnimation, AButtonScaleReplaysOnEachClick)
{
    TweenWorld world;
    engine::Node& node = world.AddRect(world.Root(), "Go", {0, 0}, {100, 100}).GetNode();
    auto& button = node.Add<engine::Button>();
    auto& scale = node.Add<ui::components::ButtonScaleAnimation>(world.tweens);
    scale.fromScale = 0.8f;
    world.Run(0.5);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
    button.OnPointerClick({});
    EXPECT_EQ(node.LocalScale(), glm::vec3(0.8f));
    world.Run(0.5);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));
}

} // namespace
