/*
 * Tests the halves of a split picture and the input panel that reports a held pointer. A half
 * first moves apart to its resting place, then is either sent home or put back to rest, and a
 * counter shows how often it arrived. The tests step time by hand, so each wait has to outlast the
 * motion it follows. The panel test counts single frames instead.
 */
#include "MiniGameFakes.h"
#include "SceneWorld.h"

#include "minigame/parts/ContentPart.h"
#include "minigame/parts/UIInputPanel.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

struct PartWorld : SceneWorld {
    // The collider and the sprite renderer are added before the part that works with them.
    PartWorld()
    {
        auto& node = picture.AddChild("Left");
        node.Add<engine::CircleCollider>(1.0f);
        part = &node.Add<ContentPart>(Part::Left, node.Add<engine::SpriteRenderer>(), pause, tweens);
    }
    void Init(bool fastMotion)
    {
        // The picture is handed over as the parent the half may join, and the callback counts
        // arrivals. The 0.3 seconds let the separation finish, so tests begin with the half at
        // rest.
        part->Init([this] { ++arrived; }, nullptr, &picture, fastMotion);
        part->SeparationAnimation();
        Seconds(0.3);
    }
    engine::Node& Node() { return part->GetNode(); }

    engine::Node& picture = Root().AddChild("Picture");
    engine::Node& shelf = Root().AddChild("Shelf");
    ContentPart* part = nullptr;
    int arrived = 0;
};

TEST(ContentPart, SeparatesThenReturnsOnceAndJoinsItsPictureWithFastMotion)
{
    PartWorld world;
    world.Init(true);
    EXPECT_FLOAT_EQ(world.Node().WorldPosition().x, -3);
    world.part->SetPosition();
    // The second call comes while the half is already flying home. It must not start another
    // flight or count a second arrival.
    world.part->SetPosition();
    EXPECT_FALSE(world.part->ColliderComponent()->Enabled());
    world.Seconds(0.3);
    EXPECT_EQ(world.arrived, 1);
    EXPECT_EQ(world.Node().Parent(), &world.picture);
    EXPECT_NEAR(world.Node().WorldPosition().y, 1.25f, 1e-4);
    EXPECT_TRUE(world.pause.handlers.empty());
    // The half is moved away by hand so that a return to rest, at x = -3, would show.
    world.Node().SetWorldPosition({5, 5, 0});
    world.part->MoveToStartPosition();
    EXPECT_FLOAT_EQ(world.Node().WorldPosition().x, 5) << "a half in place stays";
}

TEST(ContentPart, WithoutFastMotionItKeepsItsParentAndADroppedHalfGoesBackToRest)
{
    PartWorld world;
    world.Node().SetParent(world.shelf, true);
    world.Init(false);
    world.Node().SetWorldPosition({1, 0, 0});
    world.part->MoveToStartPosition();
    // No time passes between the call and this check: a dropped half is set back at once and not
    // animated.
    EXPECT_FLOAT_EQ(world.Node().WorldPosition().x, -3);
    world.part->SetPosition();
    // Without fast motion the flight home takes longer, so the wait is 0.7 seconds here, against
    // 0.3 above.
    world.Seconds(0.7);
    EXPECT_EQ(world.arrived, 1);
    EXPECT_EQ(world.Node().Parent(), &world.shelf);
}

TEST(ContentPart, AHalfPutBackBeforeItHasMovedApartStaysWhereItIs)
{
    PartWorld world;
    world.Node().SetWorldPosition({0, 1.25f, 0});
    world.part->Init([] {}, nullptr, &world.picture, true);
    world.part->SeparationAnimation();
    // No time has passed since the separation began, so there is no resting place to go back to
    // yet and the call must leave the half alone.
    world.part->MoveToStartPosition();
    EXPECT_FLOAT_EQ(world.Node().WorldPosition().y, 1.25f) << "not sent to the world's origin";
    world.Seconds(0.3);
    EXPECT_TRUE(world.part->HasSeparated());
    world.part->MoveToStartPosition();
    EXPECT_FLOAT_EQ(world.Node().WorldPosition().x, -3);
}

TEST(ContentPart, AHalfHeldWhenThePauseCameFliesInWhenItEnds)
{
    PartWorld world;
    world.Init(true);
    // The half is held when the pause comes and does not move during it. When the pause ends it
    // counts as in place at once, although the flight still needs time before the arrival is
    // reported.
    world.part->PartSelect();
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    world.Seconds(1);
    EXPECT_EQ(world.arrived, 0);
    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    EXPECT_TRUE(world.part->IsPartOnPlace());
    world.Seconds(0.3);
    EXPECT_EQ(world.arrived, 1);
}

TEST(UIInputPanel, HoldsOnceAFrameWithTheLastEventWhileThePointerIsDown)
{
    SceneWorld world;
    auto& panel = world.Root().AddChild("Panel").Add<UIInputPanel>();
    std::vector<glm::vec2> held;
    auto hold = panel.AddOnHoldListener([&](const engine::PointerData& p) { held.push_back(p.position); });
    int downs = 0;
    auto down = panel.AddOnPointerDownListener([&](const engine::PointerData&) { ++downs; });
    panel.OnPointerDown({.position = {10, 20}});
    world.Seconds(3 * SceneWorld::kFrame);
    panel.OnDrag({.position = {30, 40}});
    world.Seconds(SceneWorld::kFrame);
    panel.OnPointerUp({.position = {30, 40}});
    world.Seconds(2 * SceneWorld::kFrame);
    // Three frames repeat the press position, the fourth gives the dragged one, and the two frames
    // after the release add nothing.
    EXPECT_EQ(held, (std::vector<glm::vec2>{{10, 20}, {10, 20}, {10, 20}, {30, 40}}));
    EXPECT_EQ(downs, 1);
}

} // namespace
} // namespace mibble::minigame::testing
