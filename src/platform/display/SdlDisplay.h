// The window, its events and its drawing, through SDL's GLES2 renderer. Everything is drawn into a target texture
// the size of the window's pixels, so reading back works even without a display.
#pragma once
#include "engine/ports/Display.h"
#include "engine/ports/Window.h"

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace mibble::platform {

enum class WindowMode { Windowed, Fullscreen };

class SdlDisplay final : public engine::IDisplay, public engine::IWindow {
public:
    SdlDisplay(const std::string& title, engine::Size size, WindowMode mode);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // IDisplay
    engine::Size PixelSize() const override { return _pixels; }
    float Density() const override;
    std::shared_ptr<engine::ITexture> CreateTexture(const engine::Image& image, engine::TextureFilter filter) override;
    float PictureScale() const override { return _pictureScale; }
    std::shared_ptr<engine::ITexture> CreateReducedTexture(const engine::Image& image, engine::Size logical) override;
    void UpdateTexture(engine::ITexture& texture, const engine::Image& image) override;
    void UpdateTextureArea(engine::ITexture& texture, const engine::Image& image, engine::PixelRect area) override;
    std::shared_ptr<engine::ITexture> CreateTarget(engine::Size size) override;
    void SetTarget(engine::ITexture* target) override;
    void Clear(float r, float g, float b, float a) override;
    void SetClip(std::optional<engine::PixelRect> clip) override;
    void DrawTriangles(engine::ITexture* texture, std::span<const engine::Vertex> vertices, std::span<const int> indices,
                       engine::BlendMode blend) override;
    void Present() override;
    engine::Image ReadPixels() override;

    // IWindow
    std::vector<engine::WindowEvent> PollEvents() override;
    void WaitForEvents(double seconds) override;
    engine::Size LogicalSize() const override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const engine::Image& icon) override;
    void StartTextInput() override;
    void StopTextInput() override;

    // Changes what is drawn on, as a system resize would (the driver's `resize`).
    void Resize(engine::Size size);

private:
    void Translate(const SDL_Event& event, std::vector<engine::WindowEvent>& out);
    void MakeBackBuffer();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    // Only where the window's own pictures cannot be read back (no display): a real window is drawn in directly, as
    // it shows each frame whole and nothing reads it.
    bool _drawsInWindow = false;
    SDL_Texture* _backBuffer = nullptr;
    SDL_Texture* _target = nullptr;
    engine::Size _pixels;
    std::vector<engine::WindowEvent> _woken;
    float _pictureScale = 1.0f;
    int _blendNormal = 0;
    int _blendAdditive = 0;
    int _blendMultiply = 0;
    int _blendMask = 0;
};

} // namespace mibble::platform
