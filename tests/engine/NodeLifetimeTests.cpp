#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

// A hand that hides itself as it wakes, until a tutorial shows it.
class HidesOnAwake final : public Component {
public:
    explicit HidesOnAwake(int* updates) : _updates(updates) {}

protected:
    void Awake() override { GetNode().SetActive(false); }
    void Update(double) override { ++*_updates; }

private:
    int* _updates;
};

class Counts final : public Component {
public:
    explicit Counts(int* updates) : _updates(updates) {}

protected:
    void Update(double) override { ++*_updates; }

private:
    int* _updates;
};

TEST(NodeLifetime, AComponentWhoseAwakeHidesItsNodeIsNotUpdatedNorLeftBehindWhenTheNodeGoes)
{
    Scene scene("Test");
    int hidden = 0, sibling = 0;
    // Added to a standing node, and woken as a built node first becomes active.
    auto& standing = scene.Root().AddChild("standing");
    standing.Add<HidesOnAwake>(&hidden);
    auto& built = scene.Root().AddChild("built");
    built.SetActive(false);
    built.Add<HidesOnAwake>(&hidden);
    built.Add<Counts>(&sibling);
    built.AddChild("child").Add<Counts>(&sibling);
    built.SetActive(true);
    scene.Update(0.1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(sibling, 0);
    EXPECT_EQ(scene.LiveComponentCount(), 0U);

    standing.SetActive(true);
    scene.Update(0.1);
    EXPECT_EQ(hidden, 1);
    // Gone while hidden: nothing of it may stay among the components the scene updates.
    standing.SetActive(false);
    built.Destroy();
    standing.Destroy();
    scene.EndFrame();
    scene.Update(0.1);
    EXPECT_EQ(scene.LiveComponentCount(), 0U);
}

} // namespace
