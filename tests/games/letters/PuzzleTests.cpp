// The picture puzzle on its own: when the halves can be taken, what a resume does before they have moved apart,
// and that every sound and listener is given back.
#include "games/tracing/TracingWorld.h"

#include "games/letters/puzzle/DivideLetterWordTemplate.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::games;

namespace {

// Keeps plain pointers and owns none of them, so a handler has to unregister before it is
// destroyed.
class PauseSwitch final : public services::pause::IPauseManager {
public:
    void SetPause(bool isPaused, services::pause::PauseCallType) override
    {
        // Set before the handlers are told, so one that asks IsPaused from its own SetPause gets
        // the new state.
        _paused = isPaused;
        // Walks a copy, because a handler may register or unregister while being told, which would
        // invalidate iterators into the list itself.
        for (auto* handler : std::vector(handlers))
            handler->SetPause(isPaused);
    }
    void Register(services::pause::IPauseHandler& handler) override { handlers.push_back(&handler); }
    // Removes every entry for this handler, and does nothing if it was not registered.
    void UnRegister(services::pause::IPauseHandler& handler) override { std::erase(handlers, &handler); }
    bool IsPaused() const override { return _paused; }
    std::vector<services::pause::IPauseHandler*> handlers;

private:
    bool _paused = false;
};

// Outlives the scene, as the app's pause manager does.
struct PauseHolder {
    PauseSwitch pause;
};

// Bases are destroyed in reverse order, so with PauseHolder first the pause manager is still there
// while TracingWorld takes the scene down. As an ordinary member it would go before the scene, and
// handlers unregistering then would reach a dead object.
struct PuzzleWorld : PauseHolder, tracing::testing::TracingWorld {
    PuzzleWorld()
    {
        ui::ScreenKit kit{display, *camera, pack.pictures, pack.files, face};
        puzzle = &letters::BuildDivideLetterWordPart(*engine.Scenes().Find("ui")->Root().Find("Camera")->Parent(), kit,
                                                     {fingers, pause, audio, tweens, *camera, display}, random);
        auto asset = std::make_shared<content::LetterAssetData>();
        asset->ObjectSprite = pack.pictures.Load("art/figures/Star");
        // The picture has to be in the asset before Setup receives it.
        puzzle->Setup(asset);
    }
    glm::vec3 Centre(const minigame::ContentPart& half)
    {
        // Uses the middle of the drawn rectangle, as a half's picture need not be centred on its
        // node.
        auto* picture = half.GetNode().GetInChildren<engine::SpriteRenderer>();
        auto rect = *picture->LocalRect();
        return picture->GetNode().WorldMatrix() * glm::vec4((rect.first + rect.second) / 2.0f, 0, 1);
    }
    // Turns seconds into frames at 60 a second, rounded down: 0.5 gives 30 frames.
    void Seconds(double s) { Frame(int(s * 60)); }

    letters::DivideLetterWordPart* puzzle = nullptr;
};

} // namespace

TEST(DivideLetterWordPart, WithoutARequestClipTheHalvesCanBeTakenAsSoonAsTheyMoveApart)
{
    PuzzleWorld world;
    world.puzzle->Launch();
    world.Seconds(0.5);
    EXPECT_FALSE(world.puzzle->AcceptsTouches()) << "not during the shake";
    // Brings the total to 2.1 s, past the shake of about 1.85 s.
    world.Seconds(1.6);
    EXPECT_TRUE(world.puzzle->AcceptsTouches());
    EXPECT_EQ(world.audio.Heard("LetterPutBack"), 1);
}

TEST(DivideLetterWordPart, AResumeBeforeTheHalvesHaveMovedApartLeavesThemInThePicture)
{
    PuzzleWorld world;
    world.puzzle->Launch();
    // The shake ends after about 1.85 s; the halves start apart in that frame.
    for (int i = 0; i < 240 && !world.puzzle->Parts().front()->GetNode().ActiveSelf(); ++i)
        world.Frame();
    // Pause and resume follow with no frame between them, so the resume meets halves that have
    // only just been switched on. The loop above stops at that frame, or after 240 frames, which
    // is 4 s.
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    // Only the height is compared here, since the halves part sideways.
    float pictureY = world.puzzle->FullImage().WorldPosition().y;
    for (const auto& half : world.puzzle->Parts())
        EXPECT_NEAR(half->GetNode().WorldPosition().y, pictureY, 1e-3) << "never sent to the world's origin";
    world.Seconds(0.5);
    // The resume must not stop the move either: half a second later the half has to be 3 units
    // out. The absolute value leaves open which side it went to.
    EXPECT_NEAR(std::abs(world.puzzle->Parts().front()->GetNode().WorldPosition().x), 3, 1e-3);
}

TEST(DivideLetterWordPart, BothHalvesDroppedAnywhereFlyHomeSayTheWordAndGiveEverythingBack)
{
    PuzzleWorld world;
    world.puzzle->Launch();
    world.Seconds(2.2);
    for (const auto& half : world.puzzle->Parts()) {
        ASSERT_TRUE(world.puzzle->AcceptsTouches());
        // Pressed and released on the same spot, without a drag, so the half has to find its way
        // home from where it lay.
        auto at = world.Centre(*half);
        world.Down(at);
        world.Up(at);
        world.Seconds(1);
        EXPECT_TRUE(half->IsPartOnPlace());
    }
    for (int i = 0; i < 600 && !world.puzzle->IsComplete(); ++i)
        world.Frame();
    EXPECT_TRUE(world.puzzle->IsComplete());
    EXPECT_EQ(world.audio.Heard("animal_sound"), 2);
    EXPECT_EQ(world.audio.Heard("LetterExcellent"), 1);
    // Checked before the part is destroyed, so the sounds must have been given back by finishing,
    // not by the clean-up.
    EXPECT_EQ(world.audio.Holding(), 0U);
    world.puzzle->GetNode().Destroy();
    // One frame runs after Destroy before the listeners are counted.
    world.Frame();
    EXPECT_EQ(world.fingers.Listening(), 0);
}
