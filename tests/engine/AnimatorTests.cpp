/*
 * These tests load clips from JSON text, play them through an animator on a small node tree, and
 * read the results back from the nodes and the sprite renderer. Time moves in frames of 1/60 s,
 * the scheduler stepping before the scene each time. They cover key sampling, transitions by
 * trigger, by clip end and by a bool, the cross-fade, and freezing while disabled.
 */
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Dance holds the body's y at 2, outside Idle's range of 0 to 1, so the height alone shows which
// clip drives the body or how far a fade has come.
constexpr const char* kRig = R"({
  "parts": [{"name": "body"}, {"name": "arm"}],
  "clips": {
    "Idle": {"loop": true, "length": 2.0, "tracks": {
      "body": {"y": [[0, 0], [1, 1], [2, 0]]}}},
    "Dance": {"loop": false, "length": 1.0, "tracks": {
      "body": {"y": [[0, 2], [1, 2]], "rotation": [[0, 0], [1, 90, "InOutSine"]]},
      "arm": {"opacity": [[0, 1], [1, 0]], "sprite": [[0, "arm_up.png"], [0.5, "arm_down.png"]]}}}
  }
})";

// Members are built in the order they are declared, so the nodes and the arm's renderer exist
// before the animator that drives them.
struct Rig {
    Scheduler scheduler;
    Scene scene{"Test"};
    Node& mibble = scene.Root().AddChild("mibble");
    Node& body = mibble.AddChild("body");
    Node& arm = body.AddChild("arm");
    SpriteRenderer& armSprite = arm.Add<SpriteRenderer>();
    ClipSet clips = LoadClips(kRig);
    // Stands in for image loading: the sprite carries just its file name, which is what the tests
    // compare.
    Animator& animator = mibble.Add<Animator>([](const std::string& file) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = file;
        return SpriteRef(sprite);
    });

    Rig()
    {
        animator.AddState("Idle", clips.at("Idle"));
        animator.AddState("Dance", clips.at("Dance"));
        // The empty source state lets the trigger lead to Dance from Idle without naming it. A
        // fade of 0 switches at once.
        animator.AddTransition({"", "Dance", "dance_trigger", 0.0});
        // With no trigger named, this transition is taken when the Dance clip ends, fading over
        // 0.2 s.
        animator.AddTransition({"Dance", "Idle", "", 0.2});
    }
    void Run(double seconds)
    {
        // The small slack keeps rounding in the summed time from adding a frame, so Run(kFrame) is
        // exactly one step.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            scheduler.Step(kFrame);
            scene.Update(kFrame);
        }
    }
};

TEST(Clip, SamplesLinearlyOrWithTheKeysEase)
{
    ClipSet clips = LoadClips(kRig);
    ASSERT_EQ(clips.size(), 2u);
    const Clip& dance = *clips.at("Dance");
    EXPECT_FALSE(dance.loop);
    auto track = std::find_if(dance.tracks.begin(), dance.tracks.end(), [](const Track& t) { return t.property == TrackProperty::Rotation; });
    // A key that names no ease gets Linear.
    EXPECT_EQ(track->keys[0].ease, Ease::Linear);
    EXPECT_EQ(track->keys[1].ease, Ease::InOutSine);
    const Track& y = clips.at("Idle")->tracks[0];
    EXPECT_FLOAT_EQ(y.Sample(0.5f), 0.5f);
    // Time 5 lies past the last key at 2, so the last value holds. Sample doesn't wrap by itself:
    // wrapped into the 2 s loop, 5 would be 1 and give 1.
    EXPECT_FLOAT_EQ(y.Sample(5), 0);
    // An unknown property, an unknown ease and broken JSON must all surface as std::runtime_error.
    EXPECT_THROW(LoadClips(R"({"clips": {"A": {"tracks": {"p": {"wobble": [[0, 1]]}}}}})"), std::runtime_error);
    EXPECT_THROW(LoadClips(R"({"clips": {"A": {"tracks": {"p": {"x": [[0, 1, "Sideways"]]}}}}})"), std::runtime_error);
    EXPECT_THROW(LoadClips("{"), std::runtime_error);
}

TEST(Animator, ATriggerMovesTheStateAndItsValuesLandOnTheParts)
{
    Rig rig;
    rig.Run(0.5);
    EXPECT_EQ(rig.animator.CurrentState(), "Idle");
    // Idle rises by 1 per second here, about 0.017 a frame, so the tolerance allows for a frame of
    // offset.
    EXPECT_NEAR(rig.body.LocalPosition().y, 0.5, 0.03);

    rig.animator.SetTrigger("dance_trigger");
    rig.Run(kFrame);
    EXPECT_EQ(rig.animator.CurrentState(), "Dance");
    // Taking the transition uses the trigger up; left set, it could start Dance again.
    EXPECT_FALSE(rig.animator.TriggerSet("dance_trigger"));
    EXPECT_FLOAT_EQ(rig.body.LocalPosition().y, 2);
    EXPECT_EQ(rig.armSprite.GetSprite()->name, "arm_up.png");
    rig.Run(0.5);
    // Halfway through the 1 s clip the opacity is 0.5, the rotation 45 since InOutSine passes its
    // middle there, and the second sprite has taken over.
    EXPECT_NEAR(rig.armSprite.Tint().a, 0.5, 0.03);
    EXPECT_NEAR(rig.body.LocalRotation().z, 45, 2);
    EXPECT_EQ(rig.armSprite.GetSprite()->name, "arm_down.png");

    // The clip ends, then the animator cross-fades back into Idle.
    rig.Run(0.5);
    EXPECT_EQ(rig.animator.CurrentState(), "Idle");
    rig.Run(0.1);
    float midFade = rig.body.LocalPosition().y;
    // About half of the 0.2 s fade has passed, so y lies between Dance's 2 and Idle's low start.
    EXPECT_GT(midFade, 0.2f);
    EXPECT_LT(midFade, 2.0f);
    rig.Run(0.2);
    // Idle's clock runs from the start of the fade: 0.3 s later the fade is over and y is about
    // 0.3.
    EXPECT_NEAR(rig.body.LocalPosition().y, 0.3, 0.05);
}

TEST(Animator, FreezesWhileDisabled)
{
    Rig rig;
    rig.animator.SetTrigger("dance_trigger");
    rig.Run(0.5);
    rig.animator.SetEnabled(false);
    float frozen = rig.body.LocalRotation().z;
    // Dance has about 0.5 s left, so this second would end it if its clock still ran. Once enabled
    // again, 0.6 s is enough to finish it.
    rig.Run(1.0);
    EXPECT_EQ(rig.animator.CurrentState(), "Dance");
    EXPECT_EQ(rig.body.LocalRotation().z, frozen);
    rig.animator.SetEnabled(true);
    rig.Run(0.6);
    EXPECT_EQ(rig.animator.CurrentState(), "Idle");
}

} // namespace

// A trigger set before an update fires in it, and a bool may hold an end-of-clip transition back.
TEST(Animator, ATriggerFiresOnTheNextUpdateAndABoolHoldsItsClipPlaying)
{
    Scheduler scheduler;
    Scene scene{"Test"};
    auto& animator = scene.Root().AddChild("rig").Add<Animator>();
    auto second = std::make_shared<Clip>();
    // Both states share this clip without tracks, so they differ only in name and transitions.
    second->length = 1;
    animator.AddState("Idle", second);
    animator.AddState("Wave", second);
    animator.AddTransition({"Idle", "Wave", "wave", 0});
    // The last field names a bool that blocks this end-of-clip transition while it is true.
    animator.AddTransition({"Wave", "Idle", "", 0, "Loop"});
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            scheduler.Step(kFrame);
            scene.Update(kFrame);
        }
    };
    run(kFrame);
    animator.SetTrigger("wave");
    run(kFrame);
    EXPECT_EQ(animator.CurrentState(), "Wave") << "a trigger set before the update still fires";

    animator.Play("Wave");
    animator.SetBool("Loop", true);
    // In 2.5 s the 1 s clip passes its end twice, and the state time must stay below 1 by starting
    // over.
    run(2.5);
    EXPECT_EQ(animator.CurrentState(), "Wave");
    EXPECT_LT(animator.StateTime(), 1) << "replayed, not stuck at its end";
    animator.SetBool("Loop", false);
    // One more second is sure to reach the end of the current round, where the transition is free
    // again.
    run(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_DOUBLE_EQ(animator.CurrentStateLength(), 1);
}
