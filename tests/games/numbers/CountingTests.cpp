/*
 * Runs the counting part on its own in a CountingWorld and checks its taps, layout, hint, pause
 * and clean-up. The tests share one path: Make builds and sets up the part, Launch starts it, and
 * Until or Seconds runs the frames while taps go in through the fake touch service. Results are
 * read back from the part's table, from the scene tree and from what the fakes recorded. Time
 * passes only when a test runs it, so whatever follows from a tap needs frames before it can be
 * checked.
 */
#include "CountingWorld.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::games::numbers;
using games::numbers::testing::CountingWorld;

namespace {

// A counted item passes too, so the answer does not turn false once tapping has begun. The number
// is compared first because all_of is true for an empty list, which would otherwise pass before
// anything had appeared.
bool AllAppeared(const CountingWorld& world, int count)
{
    auto items = world.Items();
    return static_cast<int>(items.size()) == count && std::ranges::all_of(items, [](auto* item) { return item->Tappable() || item->IsCounted(); });
}

// Taps every item the moment it can be tapped, until the count is over.
void CountAll(CountingWorld& world)
{
    // The condition does the tapping itself: Until calls it before each frame, so items are
    // pressed as they become ready, for up to 60 s. The list is fetched anew each time because
    // items appear over time.
    ASSERT_TRUE(world.Until([&] {
        for (auto* item : world.Items())
            if (item->Tappable())
                world.Tap(*item);
        return world.part->IsComplete();
    }, 60));
}

} // namespace

TEST(Counting, EachTapFlysToTheNextSlotAndTheCountEnds)
{
    for (int number : {1, 4, 10}) {
        CountingWorld world;
        auto& part = world.Make(number);
        part.Launch();
        CountAll(world);
        EXPECT_EQ(part.Table().Count(), number);
        // Looks into each slot, numbered from 0, because the total alone would also be right with
        // two items in one slot and none in another.
        for (int i = 0; i < number; ++i) {
            auto* slot = world.stage->Find("CountNumberPart/CountNumberCompleteTable/CountNumberSlot__" + std::to_string(i));
            ASSERT_TRUE(slot);
            std::vector<CountNumberItem*> landed;
            slot->GetAllInChildren(landed, true);
            EXPECT_EQ(landed.size(), 1u) << "slot " << i << " of " << number;
        }
        EXPECT_FALSE(world.touches.Listened());
        // `fetched` is keyed by sound, so its size is the number of different sounds, while
        // `released` is one running total.
        EXPECT_EQ(world.audio.fetched.size(), 8u);
        EXPECT_EQ(world.audio.released, 8) << "every sound given back once";
    }
}

TEST(Counting, NothingToCountIsCompleteAtOnce)
{
    CountingWorld world;
    auto& part = world.Make(0);
    // Already complete before Launch; the rest checks that launching then brings no items and
    // fetches no sounds.
    EXPECT_TRUE(part.IsComplete());
    part.Launch();
    world.Seconds(1);
    EXPECT_TRUE(world.Items().empty());
    EXPECT_TRUE(world.audio.fetched.empty());
}

TEST(Counting, ATapOnAnItemStillAppearingIsIgnoredAndTheCountStillEnds)
{
    CountingWorld world;
    auto& part = world.Make(3);
    part.Launch();
    // Stops at the first frame in which items exist, while they are still appearing; the assertion
    // below makes sure the tap really comes too early.
    ASSERT_TRUE(world.Until([&] { return !world.Items().empty(); }));
    auto* first = world.Items().front();
    ASSERT_FALSE(first->Tappable());
    world.Tap(*first);
    world.Seconds(0.02);
    EXPECT_FALSE(first->IsCounted());
    // Goes on to tap the same item again once it is ready. The table must end at 3, so the early
    // tap may not have been stored up.
    CountAll(world);
    EXPECT_EQ(part.Table().Count(), 3);
}

TEST(Counting, ItemsLyingOnOneAnotherAreEachTappedInTurn)
{
    CountingWorld world({1280, 720}, CountingWorld::Scatter::Stacked);
    auto& part = world.Make(10);
    part.Launch();
    ASSERT_TRUE(world.Until([&] { return AllAppeared(world, 10); }));
    // Copied once and used for all ten taps, since the items leave the pile as they are counted.
    auto spot = world.Items().front()->GetNode().WorldPosition();
    for (auto* item : world.Items())
        ASSERT_NEAR(glm::distance(item->GetNode().WorldPosition(), spot), 0, 1e-4) << "the fixture stacks them";
    for (int tap = 0; tap < 10; ++tap) {
        // Presses the same pixel without choosing an item. Each press has to find one that is not
        // yet counted; if a counted one swallowed it, the table would stay short of 10.
        world.touches.Down(world.Pixels(spot));
        world.Seconds(0.05);
    }
    EXPECT_TRUE(world.Until([&] { return part.IsComplete(); }));
    EXPECT_EQ(part.Table().Count(), 10);
}

TEST(Counting, TheRowForTenAndItsItemsFitEveryScreenShape)
{
    for (engine::Size screen : {engine::Size{800, 600}, {1024, 768}, {1280, 720}, {1600, 720}, {2560, 1440}}) {
        CountingWorld world(screen);
        world.Make(10).Launch();
        ASSERT_TRUE(world.Until([&] { return AllAppeared(world, 10); }));
        // Resizing mid-count lays everything out again for the new shape.
        for (engine::Size shape : {screen, engine::Size{screen.height * 4 / 3, screen.height}}) {
            // The first pass keeps the screen as it is, the second narrows it to 4:3 at the same
            // height: 1280x720 becomes 960x720 and 2560x1440 becomes 1920x1440. 800x600 is 4:3
            // already and stays the same.
            world.display.size = shape;
            world.Seconds(0.05);
            float halfWidth = world.camera->HalfWidth(shape);
            auto* table = world.stage->Find("CountNumberPart/CountNumberCompleteTable");
            std::vector<engine::SpriteRenderer*> pieces;
            table->GetAllInChildren(pieces);
            for (auto* piece : pieces) {
                // Sparkles are left out, so they may reach past the edges that the row has to
                // keep.
                if (piece->GetNode().Name() == "Sparkles")
                    continue;
                auto centre = piece->GetNode().WorldPosition();
                // The sprite's size is scaled to world units first: 2 units wide at a scale of 0.5
                // gives a half width of 0.5.
                auto half = piece->Size() * glm::vec2(piece->GetNode().WorldScale()) / 2.0f;
                EXPECT_LE(std::abs(centre.x) + half.x, halfWidth) << piece->GetNode().Name() << " at " << shape.width << "x" << shape.height;
                // 3.6 is the top edge of the view, matching the camera's orthographic size, and
                // 0.01 allows for rounding.
                EXPECT_LE(centre.y + half.y, 3.6f - CountingFrame::kTopMargin + 0.01f) << "clear of the home button";
            }
            for (auto* item : world.Items()) {
                auto at = item->GetNode().WorldPosition();
                // Every item is given the same box of 1.15 units, so 0.575 to each side, whatever
                // its picture measures.
                float half = 1.15f / 2;
                EXPECT_LE(std::abs(at.x) + half, halfWidth);
                EXPECT_GE(at.y - half, -3.6f + CountingFrame::kBottomMargin - 0.01f) << "above where wrists rest";
                EXPECT_LT(at.y + half, table->WorldPosition().y) << "below the row";
            }
        }
    }
}

TEST(Counting, TheHandPointsAtOnceUntilSomethingHasLandedThenOnlyAfterIdling)
{
    CountingWorld world;
    auto& first = world.Make(2);
    first.Launch();
    auto* hand = first.GetNode().Find("CountNumberHint");
    // No tap has been made yet, so the hand has to come by itself within 3 s.
    ASSERT_TRUE(world.Until([&] { return hand->ActiveSelf(); }, 3));
    auto* item = world.Items().front();
    EXPECT_LT(glm::distance(glm::vec2(hand->WorldPosition()), glm::vec2(item->GetNode().WorldPosition())), 0.5f);
    world.Tap(*item);
    world.Seconds(0.02);
    EXPECT_FALSE(hand->ActiveSelf()) << "a tap puts the hand away";
    CountAll(world);
    // The fallback passed in is false, so true can only come from a value the part has saved.
    EXPECT_TRUE(world.saving.GetPackage<bool>(CountNumberPart::CountNumberPartTutorialComplete, false).Item);

    // Built in the same world, so it reads the storage the first part wrote to. It gets a node of
    // its own because Items and `part` still refer to the first one.
    auto& second = AddCountNumberPart(world.stage->AddChild("Again"), world.container, world.kit);
    second.Setup(3, nullptr);
    second.Launch();
    auto* again = second.GetNode().Find("CountNumberHint");
    // With the tutorial saved, the hand must stay away for 5 s and then come within the next 3, so
    // between 5 and 8 s after the launch.
    world.Seconds(5);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_TRUE(world.Until([&] { return again->ActiveSelf(); }, 3)) << "the hand comes back once the child has been idle";
}

TEST(Counting, APauseHoldsTheFinaleUntilItEnds)
{
    CountingWorld world;
    auto& part = world.Make(1);
    part.Launch();
    ASSERT_TRUE(world.Until([&] { return AllAppeared(world, 1); }));
    world.Tap(*world.Items().front());
    auto* numeral = world.stage->Find("CountNumberPart/Number");
    // Looks the node up again each frame and stores it through the captured reference, so
    // `numeral` is valid once this passes.
    ASSERT_TRUE(world.Until([&] { return (numeral = world.stage->Find("CountNumberPart/Number")) != nullptr; }, 3));
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    // Both the manager and the part are told, and both are told again on resuming.
    part.SetPause(true);
    auto held = numeral->LocalScale();
    world.Seconds(4);
    EXPECT_FALSE(part.IsComplete());
    // Compared exactly, not within a tolerance: during the 4 s the numeral may not move at all.
    EXPECT_EQ(numeral->LocalScale(), held);
    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    part.SetPause(false);
    EXPECT_TRUE(world.Until([&] { return part.IsComplete(); }, 5));
}

TEST(Counting, LeavingAtAnyMomentGivesBackEverySoundAndStopsListening)
{
    // With 0.0 no frame runs, so the stage goes right after Launch; 20.0 leaves time for the count
    // to end first.
    for (double leaveAfter : {0.0, 0.3, 1.2, 2.5, 4.0, 20.0}) {
        CountingWorld world;
        auto& part = world.Make(5);
        part.Launch();
        world.Until([&] {
            for (auto* item : world.Items())
                if (item->Tappable())
                    world.Tap(*item);
            // Never satisfied, so Until runs for the whole time and the tapping happens along the
            // way.
            return false;
        }, leaveAfter);
        world.stage->Destroy();
        world.Seconds(0.1);
        int fetched = 0;
        // A sound may be fetched more than once, so the counts are summed before they are compared
        // with the total released.
        for (auto& [id, count] : world.audio.fetched)
            fetched += count;
        EXPECT_EQ(world.audio.released, fetched) << "leaving after " << leaveAfter << " s";
        EXPECT_FALSE(world.touches.Listened());
    }
}
