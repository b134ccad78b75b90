#include "TweenWorld.h"
#include "ui/components/blink/BlinkButton.h"

#include <gtest/gtest.h>

using namespace mibble;
using mibble::ui::components::BlinkButton;
using mibble::ui::components::testing::TweenWorld;

namespace {

// A 200-wide face with a 40-wide streak anchored at its left edge.
struct Face {
    explicit Face(TweenWorld& world)
        : face(world.AddRect(world.Root(), "Face", {0, 0}, {200, 80})), streak(world.AddRect(face.GetNode(), "Streak", {0, 0}, {40, 80}))
    {
        streak.SetAnchors({0, 0.5f});
    }
    float X() const { return streak.AnchoredPosition().x; }

    engine::RectTransform& face;
    engine::RectTransform& streak;
};

TEST(BlinkButton, TheSweepPositionWrapsWholeUnitsToTheSamePlace)
{
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.25f}, {1, 0}, {1.5f, 0.5f}, {-0.25f, 0.75f}, {-1, 0}};
    for (auto [uvX, share] : cases)
        EXPECT_FLOAT_EQ(BlinkButton::SweepShare(uvX), share) << uvX;
}

TEST(BlinkButton, TheStreakCrossesTheFaceThenRestsAndSweepsAgain)
{
    TweenWorld world;
    Face face(world);
    world.Frame();
    face.face.GetNode().Add<BlinkButton>(world.tweens, BlinkButton::Settings{}, BlinkButton::Parts{&face.streak, nullptr, nullptr});
    // Off the left edge before it starts.
    EXPECT_FLOAT_EQ(face.X(), -20);
    world.Run(0.25);
    const float halfWay = face.X();
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 200);
    // Across and off the right edge, which is the same place as the start, through the rest.
    world.Run(0.5);
    EXPECT_FLOAT_EQ(face.X(), -20);
    world.Run(0.7);
    EXPECT_FLOAT_EQ(face.X(), -20);
    world.Run(0.3);
    EXPECT_NEAR(face.X(), halfWay, 1);

    TweenWorld other;
    Face back(other);
    other.Frame();
    back.face.GetNode().Add<BlinkButton>(other.tweens, BlinkButton::Settings{.direction = -1},
                                         BlinkButton::Parts{&back.streak, nullptr, nullptr});
    other.Run(0.1);
    const float early = back.X();
    other.Run(0.2);
    EXPECT_LT(back.X(), early) << "a negative direction sweeps right to left";
}

TEST(BlinkButton, ThePulseAndTheNudgeLoopWithTheirRests)
{
    TweenWorld world;
    auto& pulse = world.AddRect(world.Root(), "Pulse", {0, 0}, {100, 100});
    auto& nudge = world.AddRect(world.Root(), "Nudge", {10, 0}, {100, 100});
    world.Frame();
    BlinkButton::Settings settings{.animateScale = true, .blinkDuration = 0, .moveOffset = {0, 30}};
    world.Root().Add<BlinkButton>(world.tweens, settings, BlinkButton::Parts{nullptr, &pulse, &nudge});
    world.Run(0.6);
    EXPECT_EQ(nudge.AnchoredPosition(), glm::vec2(10, 30));
    EXPECT_GT(pulse.GetNode().LocalScale().x, 1);
    world.Run(0.4);
    EXPECT_NEAR(pulse.GetNode().LocalScale().x, 1, 0.01f);
    // The nudge rests a second and jumps back to its start; the pulse has no rest and grows again.
    world.Run(0.6);
    EXPECT_GT(pulse.GetNode().LocalScale().x, 1.01f);
    EXPECT_LT(nudge.AnchoredPosition().y, 30);

    // Hidden, it holds still; shown again, it goes on.
    world.Root().SetActive(false);
    const float held = pulse.GetNode().LocalScale().x;
    world.Run(0.2);
    EXPECT_FLOAT_EQ(pulse.GetNode().LocalScale().x, held);
    world.Root().SetActive(true);
    world.Run(0.2);
    EXPECT_NE(pulse.GetNode().LocalScale().x, held);
}

} // namespace
