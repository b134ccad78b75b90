// The tracing part drawn for real, halfway through a stroke and fully inked, for a person to look at; the shots are
// written into the test's temporary folder.
#include "TracingWorld.h"
#include "platform/display/SdlDisplay.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::games::tracing;
using namespace mibble::games::tracing::testing;

namespace {

// Holds an engine with a real window and the tracing part in a bare scene. Members are built in
// the order they are declared, so the clock and display exist before the engine that takes them,
// and the display before the pack that points to it.
struct DrawnWorld {
    explicit DrawnWorld(engine::Size size) : display("tracing", size, platform::WindowMode::Windowed), engine(clock, nullptr, &display)
    {
        // The scene's own builder does nothing. One frame lets the load finish, so that Find has a
        // scene to return before the camera and the part are added to it.
        engine.Scenes().Register("game", [](engine::Scene*) -> engine::Task<> { co_return; });
        loading.Start(engine.Scenes().Load("game", engine::LoadMode::Single));
        engine.Frame(kFrame);
        auto& scene = *engine.Scenes().Find("game");
        camera = &scene.Root().AddChild("Camera").Add<engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        camera->SetBackground(engine::Color::Hex(0xBDE8FF));
        // Tweens move only when this hook passes them the frame's time, so no animation of the
        // part advances unless frames are run.
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        ui::ScreenKit kit{display, *camera, pack.pictures, pack.files, nullptr};
        part = &BuildDrawLetterPart(scene.Root(), kit, tweens, random, false);
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(kFrame);
    }
    // Raises one touch at a point of stroke s and runs a frame so the part can react to it. An
    // index past the end is held at the last point.
    void Touch(Fingers::Listeners& list, std::size_t s, std::size_t i)
    {
        auto& stroke = *part->Letter()->DrawPaths().at(s);
        fingers.Raise(list, camera->WorldToScreen(stroke.Point(std::min(i, stroke.PointCount() - 1)).Position(), display.PixelSize()));
        Run(1);
    }
    // The redraw is requested before drawing, and the pixels are read back after it, so the shot
    // shows the state left by the last frame.
    engine::Image Shot()
    {
        engine.RequestRedraw();
        engine.Draw();
        return display.ReadPixels();
    }

    static constexpr double kFrame = 1.0 / 60;
    test_support::StillClock clock;
    platform::SdlDisplay display;
    engine::Engine engine;
    engine::TaskScope loading;
    test_support::PackPictures pack{&display};
    Fingers fingers;
    NotedAudio audio;
    engine::TweenRunner tweens;
    platform::SeededRandom random{3};
    engine::Camera* camera = nullptr;
    DrawLetterPart* part = nullptr;
    // Declared last and so destroyed first: the hook is dropped while the tweens its callback uses
    // still exist.
    engine::Subscription tick;
};

} // namespace

TEST(TracingScreenshot, HalfwayThroughAStrokeAndFullyInked)
{
    for (const char* glyph : {"A", "S", "10"}) {
        DrawnWorld world({1280, 720});
        auto setup = world.part->Setup({world.fingers, *world.camera, world.audio, nullptr,
                                        DrawLetterTemplate::FromJson(PackStrokes(glyph)), nullptr, DrawAudioType::Letters, false});
        // The track is painted on another thread; no time passes meanwhile.
        while (!setup.Done())
            world.engine.Frame(0);
        ASSERT_FALSE(setup.Failed()) << glyph;
        world.part->Launch();
        // 120 frames of a sixtieth are two seconds, in which the introduction has to pass. The
        // check below fails if touches are still refused, since the trace would then leave no ink.
        world.Run(120);
        ASSERT_TRUE(world.part->AcceptsTouches()) << glyph;
        auto& stroke = *world.part->Letter()->DrawPaths().at(0);
        world.Touch(world.fingers.down, 0, 0);
        // Presses at point 0 and moves over the first half of the points without lifting, so that
        // the stroke is still being traced when the shot is taken.
        for (std::size_t i = 0; i < stroke.PointCount() / 2; ++i)
            world.Touch(world.fingers.move, 0, i);
        auto half = world.Shot();
        // Guards against an empty picture: 0.005 of 1280 by 720 pixels is 4608 of them in the
        // ink's colour.
        EXPECT_GT(test_support::Share(half, {0, 0, 1280, 720}, engine::Color::Hex(0xFF7A6B)), 0.005f) << glyph;
        platform::SdlImageCodec codec;
        test_support::SaveShot(codec, half, std::string("tracing-half-") + glyph);
        // Called for its effect on the ink, not for a result. It fills the strokes without tracing
        // them, and the frame after it comes before the second shot.
        for (auto* path : world.part->Letter()->DrawPaths())
            path->RevealedArea();
        world.Run(1);
        test_support::SaveShot(codec, world.Shot(), std::string("tracing-inked-") + glyph);
    }
}
