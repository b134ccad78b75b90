#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

// Hides its own node as it wakes, as a hint that waits to be shown does.
class HidesItself final : public Component {
public:
    explicit HidesItself(int& updates) : _updates(updates) {}
    void Awake() override { GetNode().SetActive(false); }
    void Update(double) override { ++_updates; }

private:
    int& _updates;
};

class Counts final : public Component {
public:
    explicit Counts(int& updates) : _updates(updates) {}
    void Update(double) override { ++_updates; }

private:
    int& _updates;
};

// Both ways a component wakes: added to a showing node, or its node shown.
TEST(Scene, AComponentThatHidesItsNodeAsItWakesIsNotUpdatedAndMayBeDestroyedWithIt)
{
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "added");
        Scene scene("Game");
        int hidden = 0, sibling = 0, child = 0;
        Node& node = scene.Root().AddChild("Hint");
        node.AddChild("Finger").Add<Counts>(child);
        if (shown)
            node.SetActive(false);
        auto& hides = node.Add<HidesItself>(hidden);
        node.Add<Counts>(sibling);
        if (shown)
            node.SetActive(true);
        scene.Update(0.1);
        EXPECT_FALSE(hides.ActiveAndEnabled());
        EXPECT_EQ(hidden + sibling + child, 0) << "nothing on the hidden node runs";
        // Destroyed while hidden: a later frame must not reach it.
        node.Destroy();
        scene.EndFrame();
        scene.Update(0.1);
        EXPECT_EQ(hidden, 0);
    }
}

} // namespace
