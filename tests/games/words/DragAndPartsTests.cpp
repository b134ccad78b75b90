/*
 * Builds the drag stage and the split-picture stage by hand from nodes and steps them through
 * simulated time, without the rest of the app. Both tests lean on the WordStageWorld base for the
 * clock, the pause list and the recorded stage events. The order is the same in each: lay out the
 * nodes, add the stage that refers to them, let a frame pass, call Start, then advance time and
 * look at positions.
 */
#include "WordStageWorld.h"

#include "games/words/drag/DragAndDropMiniGame.h"
#include "games/words/parts/PartContext.h"

#include <gtest/gtest.h>

namespace mibble::games::words::testing {
namespace {

// The picture is built first because the drop item takes a reference to it, and the stage comes
// last because it takes both. The outline stands at x 300 and the picture at x -300, so a glide
// home crosses the whole gap.
class DragWorld : public WordStageWorld {
public:
    DragWorld()
    {
        auto& node = Root().AddChild("DragAndDropMiniGame");
        node.Add<engine::RectTransform>().Stretch();
        auto& outline = node.AddChild("DropItem");
        outline.Add<engine::RectTransform>().SetAnchoredPosition({300, 0});
        outline.Get<engine::RectTransform>()->SetSizeDelta({200, 200});
        auto& picture = node.AddChild("DragItem");
        picture.Add<engine::RectTransform>().SetAnchoredPosition({-300, 0});
        drag = &picture.Add<DragItem>(tweens);
        // The offset (0, 10) added to the outline's (300, 0) gives (300, 10), the resting place
        // the test expects.
        auto& drop = outline.Add<DropItem>(*drag, glm::vec2(0, 10));
        stage = &node.Add<DragAndDropMiniGame>(Kit(), DragAndDropMiniGame::Parts{drop, *drag}, nullptr);
        Frame();
    }
    glm::vec2 Picture() { return drag->GetNode().Get<engine::RectTransform>()->AnchoredPosition(); }
    DragItem* drag = nullptr;
    DragAndDropMiniGame* stage = nullptr;
};

TEST(DragAndDrop, AReleaseAnywhereGlidesThePictureHomeAndEndsTheStageOnce)
{
    DragWorld world;
    // Before the stage has given it a place to go, a release does nothing.
    world.drag->OnPointerDown({});
    world.drag->OnPointerUp({});
    world.Seconds(1.5);
    EXPECT_EQ(world.Picture(), glm::vec2(-300, 0));

    world.Start(*world.stage);
    world.Seconds(1);
    world.drag->OnPointerDown({});
    world.drag->OnPointerUp({});
    // A second release in the same glide must not end the stage again; the count of "finished"
    // below stays at 1.
    world.drag->OnPointerUp({});
    world.Seconds(DragItem::AnimationTime + 0.1);
    EXPECT_EQ(world.Picture(), glm::vec2(300, 10));
    world.Seconds(6);
    EXPECT_EQ(std::ranges::count(*world.stageEvents, std::string("finished")), 1);
    EXPECT_TRUE(world.pause.handlers.empty());
}

TEST(CollectParts, WithoutTheVoiceLinesClipTheChildMayDragAsSoonAsTheHalvesHaveFlown)
{
    WordStageWorld world;
    auto& node = world.Root().AddChild("PartContext");
    node.Add<engine::RectTransform>().Stretch();
    auto& full = node.AddChild("FullImage");
    auto& whole = full.AddChild("Picture").Add<engine::SpriteRenderer>();
    std::vector<minigame::ContentPart*> halves;
    for (auto side : {minigame::Part::Left, minigame::Part::Right}) {
        auto& half = node.AddChild("Half");
        // The halves start inactive, so the loop below can take their activation as the sign that
        // they have begun to fly.
        half.SetActive(false);
        halves.push_back(&half.Add<minigame::ContentPart>(side, half.AddChild("Picture").Add<engine::SpriteRenderer>(), world.pause, world.tweens));
    }
    auto& stage = node.Add<PartContext>(world.Kit(), PartContext::Parts{full, whole, halves, engine::Color::Hex(0x3A3160)},
        PartContext::Word{}, world.input);
    world.Frame();
    world.Start(stage);
    // Slide-in, shrink, half a second, the shake and the grow; then the halves fly.
    int frames = 0;
    // The cap of 600 frames ends the loop even if the halves never appear, and the check after it
    // then decides.
    while (!halves[0]->GetNode().ActiveSelf() && ++frames < 600) {
        EXPECT_FALSE(stage.DraggingAllowed());
        world.Frame();
    }
    world.Frame(2);
    EXPECT_TRUE(stage.DraggingAllowed());
    world.Seconds(0.3);
    // The left half rests Separation to the left of the full picture's centre, give or take 1.
    EXPECT_NEAR(halves[0]->GetNode().WorldPosition().x - full.WorldPosition().x, -PartContext::Separation, 1);
}

} // namespace
} // namespace mibble::games::words::testing
