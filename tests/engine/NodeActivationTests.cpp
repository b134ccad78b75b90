#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

struct Counting : Component {
    int updates = 0;
    void Update(double) override { ++updates; }
};

// Starts hidden, as a hint that shows only when it is wanted does.
struct HidesItsNode : Counting {
    void Awake() override { GetNode().SetActive(false); }
};

TEST(NodeActivation, ANodeHiddenByItsOwnAwakeRunsNothingAndLeavesNothingLiveWhenItsParentGoes)
{
    for (bool addedWhileShown : {true, false}) {
        SCOPED_TRACE(addedWhileShown ? "added to a shown node" : "woken when its parent is shown");
        Scene scene("Test");
        Node& parent = scene.Root().AddChild("parent");
        parent.SetActive(addedWhileShown);
        Node& hint = parent.AddChild("hint");
        auto& before = hint.Add<Counting>();
        auto& hides = hint.Add<HidesItsNode>();
        auto& after = hint.Add<Counting>();
        Node& child = hint.AddChild("hand");
        auto& inChild = child.Add<Counting>();
        parent.SetActive(true);
        scene.Update(0.1);
        EXPECT_FALSE(hint.ActiveInHierarchy());
        for (auto* c : {&before, static_cast<Counting*>(&hides), &after, &inChild})
            EXPECT_EQ(c->updates, 0);
        EXPECT_EQ(scene.LiveComponentCount(), 0u);

        hint.SetActive(true);
        scene.Update(0.1);
        EXPECT_EQ(after.updates, 1);
        EXPECT_EQ(inChild.updates, 1);
        hint.SetActive(false);
        // The parent goes with its hidden child; nothing of it may stay behind in the scene's list.
        parent.Destroy();
        scene.EndFrame();
        EXPECT_EQ(scene.LiveComponentCount(), 0u);
        scene.Update(0.1);
    }
}

} // namespace
