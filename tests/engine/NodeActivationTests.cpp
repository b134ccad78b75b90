#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Writes its phases into a shared journal; can hide or show another node as it runs.
struct Journal : Component {
    Journal(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void Update(double) override
    {
        log.push_back(name + ".update");
        if (hide)
            hide->SetActive(false);
        if (show)
            show->SetActive(true);
    }
    std::string name;
    std::vector<std::string>& log;
    Node* hide = nullptr;
    Node* show = nullptr;
};
struct LateOnly : Component {
    LateOnly(std::vector<std::string>& log) : log(log) {}
    void LateUpdate(double) override { log.push_back("late"); }
    std::vector<std::string>& log;
};

TEST(NodeActivation, EachPhaseRunsInOrderOnlyWhatIsLiveAtItsStartAndDropsNoComponentThatUsesIt)
{
    Scene scene("Test");
    std::vector<std::string> log;
    Node& a = scene.Root().AddChild("a");
    Node& b = scene.Root().AddChild("b");
    Node& c = scene.Root().AddChild("c");
    auto& first = a.Add<Journal>("a", log);
    a.Add<Component>(); // uses no phase
    a.Add<LateOnly>(log);
    b.Add<Journal>("b", log);
    c.Add<Journal>("c", log);
    c.SetActive(false);
    // a hides b in the middle of the pass, and shows c, which waits for the next one.
    first.hide = &b;
    first.show = &c;
    for (int frame = 0; frame < 2; ++frame) {
        scene.Update(0.1);
        scene.LateUpdate(0.1);
        scene.FixedUpdate(0.1);
    }
    first.hide = first.show = nullptr;
    b.SetActive(true);
    scene.Update(0.1);
    scene.LateUpdate(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "late", "a.update", "c.update", "late", "a.update", "c.update",
                                             "b.update", "late"}));
    EXPECT_EQ(scene.LiveComponentCount(), 5u);
}

} // namespace
