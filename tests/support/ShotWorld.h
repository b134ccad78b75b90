// A running engine that draws into a real (offscreen) display of a chosen size, with a canvas on a loaded scene
// and a game's meadow behind it: sky over a leaf-green floor.
#pragma once
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "platform/display/SdlDisplay.h"
#include "support/StillClock.h"

namespace mibble::test_support {

class ShotWorld {
public:
    explicit ShotWorld(engine::Size size) : display("shot", size, platform::WindowMode::Windowed), engine(clock, nullptr, &display)
    {
        // The scene's loader does nothing; the canvas and its layers are added by hand below.
        engine.Scenes().Register("game", [](engine::Scene*) -> engine::Task<> { co_return; });
        loading.Start(engine.Scenes().Load("game", engine::LoadMode::Single));
        // The load has to finish within this one frame, since the result of Find is used at once
        // without a check.
        engine.Frame(kFrame);
        canvas = &engine.Scenes().Find("game")->Root().AddChild("Canvas").Add<engine::Canvas>(display);
        canvas->SetReferenceResolution({1280, 720});
        // Sky covers the whole canvas and Floor 0 to 0.3 of its height. They overlap, so Sky is
        // added first and the floor is drawn over it.
        Layer("Sky", {0, 0}, {1, 1}, engine::Color::Hex(0xBDE8FF));
        Layer("Floor", {0, 0}, {1, 0.3f}, engine::Color::Hex(0x7CCB6B));
    }

    engine::Node& Root() { return canvas->GetNode(); }
    // Hands each frame a fixed step, so the frame count sets the animation time: 30 frames are
    // half a second.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(kFrame);
    }
    engine::Image Shot()
    {
        // Asks for a redraw first, so the pixels read back show the present state.
        engine.RequestRedraw();
        engine.Draw();
        return display.ReadPixels();
    }

    static constexpr double kFrame = 1.0 / 60;
    // The clock and the display come before the engine, which is constructed from them.
    StillClock clock;
    platform::SdlDisplay display;
    engine::Engine engine;
    engine::TaskScope loading;
    engine::Canvas* canvas = nullptr;

private:
    void Layer(const char* name, glm::vec2 min, glm::vec2 max, engine::Color color)
    {
        auto& rect = Root().AddChild(name).Add<engine::RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetOffsets({0, 0}, {0, 0});
        rect.GetNode().Add<engine::Picture>().SetColor(color);
    }
};

} // namespace mibble::test_support
