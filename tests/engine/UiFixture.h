// A canvas in a running engine with no window: a display of a chosen size, a font whose every code point is half
// its size wide, and fingers that press, move and lift one frame at a time.
#pragma once
#include "support/StillClock.h"
#include "engine/app/Engine.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Fonts.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace mibble::engine::testing {

// Knows nothing but its size; the image it was made from is not kept.
class FakeTexture : public ITexture {
public:
    explicit FakeTexture(Size size) : _size(size) {}
    Size PixelSize() const override { return _size; }

private:
    Size _size;
};

// Drawing, clearing and presenting do nothing. The size and insets are plain fields, so a test can
// change the screen under a running engine.
class FakeDisplay : public IDisplay {
public:
    Size size{1280, 720};
    ScreenInsets insets;
    // Counts textures made from images, full or reduced; render targets are left out.
    int textures = 0;
    Size PixelSize() const override { return size; }
    float Density() const override { return 1; }
    ScreenInsets SafeInsets() const override { return insets; }
    std::shared_ptr<ITexture> CreateTexture(const Image& image, TextureFilter) override
    {
        ++textures;
        return std::make_shared<FakeTexture>(Size{image.width, image.height});
    }
    // Reports the requested logical size, not the size of the image passed in.
    std::shared_ptr<ITexture> CreateReducedTexture(const Image&, Size logical) override
    {
        ++textures;
        return std::make_shared<FakeTexture>(logical);
    }
    void UpdateTexture(ITexture&, const Image&) override {}
    std::shared_ptr<ITexture> CreateTarget(Size s) override { return std::make_shared<FakeTexture>(s); }
    void SetTarget(ITexture*) override {}
    void Clear(float, float, float, float) override {}
    void SetClip(std::optional<PixelRect>) override {}
    void DrawTriangles(ITexture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
    void Present() override {}
    Image ReadPixels() override { return {}; }
};

// Delivers no events of its own, so input comes in through Engine::Inject. The flag shows whether
// text input was last started or stopped.
class FakeWindow : public IWindow {
public:
    bool textInput = false;
    std::vector<WindowEvent> PollEvents() override { return {}; }
    void WaitForEvents(double) override {}
    Size LogicalSize() const override { return {1280, 720}; }
    void SetTitle(const std::string&) override {}
    void StartTextInput() override { textInput = true; }
    void StopTextInput() override { textInput = false; }
};

class MonoFont : public IFont {
public:
    explicit MonoFont(int size) : _size(size) {}
    int PixelSize() const override { return _size; }
    int LineHeight() const override { return _size * 5 / 4; }
    // Counts code points, not bytes, so an accented letter is as wide as a plain one: four at size
    // 20 measure 40. Multiplying before halving matters for odd sizes: three at size 15 give 22,
    // where halving first would give 21.
    int Measure(std::string_view text) const override { return int(utf8::CountCodePoints(text)) * _size / 2; }
    Image Render(std::string_view text) const override
    {
        Image image{Measure(text), LineHeight(), {}};
        // Four bytes for each pixel, all at full value. The cast comes first so that the product
        // is computed as size_t, not int.
        image.pixels.assign(std::size_t(image.width) * image.height * 4, 255);
        return image;
    }

private:
    int _size;
};

// The path is ignored, so no font file is needed, and each call returns a new font.
class MonoFonts : public IFonts {
public:
    std::shared_ptr<IFont> Open(const std::string&, int size) override { return std::make_shared<MonoFont>(size); }
};

using mibble::test_support::StillClock;

// When the constructor returns, the scene is loaded and its canvas is in place, so a test can add
// widgets at once. Widgets made by a test point into this object and must not be used after it.
class UiWorld {
public:
    static constexpr double kFrame = 1.0 / 60;

    UiWorld() : engine(clock, &window, &display), events(engine)
    {
        engine.Scenes().Register("ui", [](Scene*) -> Task<> { co_return; });
        loading.Start(engine.Scenes().Load("ui", LoadMode::Single));
        // The load is carried out by a frame; without this one Find would return null on the next
        // line.
        Frame();
        Node& node = engine.Scenes().Find("ui")->Root().AddChild("Canvas");
        canvas = &node.Add<Canvas>(display);
        // Equal to the display's initial size, so one canvas unit is one pixel and the canvas
        // centre falls on pixel (640, 360).
        canvas->SetReferenceResolution({1280, 720});
    }

    Node& Root() { return canvas->GetNode(); }
    // A child with a rectangle of `size` at `position` from the parent's centre.
    RectTransform& AddRect(Node& parent, std::string name, glm::vec2 position, glm::vec2 size)
    {
        auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    // Where a rectangle lands on the screen after this frame's layout.
    PixelRect OnScreen(const RectTransform& rect)
    {
        // Laid out here so that changes made since the last frame count without running another
        // one.
        canvas->Layout();
        Rect r = rect.LocalRect();
        // Takes the rectangle from its own space through the node's world matrix to canvas space
        // and on to pixels, then returns the bounds of the result.
        return Painter::Bounds(canvas->WorldToPixels(display.size) * rect.GetNode().WorldMatrix(), r.min, r.Max());
    }
    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Each call is one frame, so widgets see the pointer as they would from the window.
    void Down(float x, float y, int finger = 0) { Send(PointerEvent{finger, PointerPhase::Down, x, y}); }
    void Move(float x, float y, int finger = 0) { Send(PointerEvent{finger, PointerPhase::Move, x, y}); }
    void Up(float x, float y, int finger = 0) { Send(PointerEvent{finger, PointerPhase::Up, x, y}); }
    // Takes two frames, one for the press and one for the lift.
    void Tap(float x, float y, int finger = 0) { Down(x, y, finger), Up(x, y, finger); }
    void Send(WindowEvent event)
    {
        // The event is queued before the frame runs, so its effects can be checked as soon as Send
        // returns.
        engine.Inject(std::move(event));
        Frame();
    }

    // Declaration order matters. The engine is built from the clock, window and display, the
    // typeface from the fonts, and the event system from the engine, so each stands above its
    // user. Destruction runs the other way and ends the loading tasks while the engine still
    // exists.
    StillClock clock;
    FakeDisplay display;
    FakeWindow window;
    MonoFonts fonts;
    std::shared_ptr<Typeface> face = std::make_shared<Typeface>(fonts, "mono");
    Engine engine;
    EventSystem events;
    TaskScope loading;
    // Borrowed: the component belongs to its node in the scene.
    Canvas* canvas = nullptr;
};

} // namespace mibble::engine::testing
