/*
 * Draws textured triangles in an SDL window and turns SDL's events into the engine's own. Pictures
 * are premultiplied by their alpha on upload, the blend modes are built for that, and ReadPixels
 * divides it out again. Drawing goes to _target when one is set, otherwise to _backBuffer, and a
 * null _backBuffer means the window itself. _pixels holds the output size in real pixels;
 * MakeBackBuffer refreshes it after a size change, and Density and the pointer positions are
 * derived from it.
 */
#include "platform/display/SdlDisplay.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mibble::platform {

using namespace engine;

namespace {

// Owns one SDL texture and destroys it with itself.
class SdlTexture final : public ITexture {
public:
    SdlTexture(SDL_Texture* texture, Size size, Size logical) : texture(texture), size(size), logical(logical) {}
    SdlTexture(SDL_Texture* texture, Size size) : SdlTexture(texture, size, size) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    // Drawing addresses a texture by fractions of its size, so a reduced one draws where the whole one would.
    Size PixelSize() const override { return logical; }
    SDL_Texture* texture;
    // The size of the stored pixels, which an update must match.
    Size size;
    // The size reported to callers; larger than the stored one for a reduced picture.
    Size logical;
};

bool Opaque(const std::vector<std::uint8_t>& pixels)
{
    // Pixels are four bytes with alpha last, so the test starts at byte 3 and stops at the first
    // one that isn't full.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255)
            return false;
    return true;
}

void Premultiply(std::vector<std::uint8_t>& pixels)
{
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255, which gives
        // 100. Alpha itself is unchanged.
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
    }
}

// SDL_GetError holds the text of the latest failure, so call this right after the call that
// failed.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// Clamps first, so 1.5 becomes 255 instead of wrapping round; 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

SdlDisplay::SdlDisplay(const std::string& title, Size size, WindowMode mode)
{
    // The driver hint is read when the renderer is made and the scale quality when a texture is
    // made, so they come first. The two touch hints stop SDL from reporting one contact both as a
    // finger and as a mouse.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail("cannot start the video system");
    // One extra hold on the GL library, so closing the last window does not unload a driver that leaks on unload.
    static const bool glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glHeld;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!_window)
        Fail("cannot open a window");
    // Drawing into textures is required either way; only acceleration is given up on the second
    // try.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!_renderer)
        Fail("cannot draw in the window");
    // The source colour is already multiplied by its alpha, so its factor is one; using the alpha
    // here again would darken soft edges.
    _blendNormal = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Adds colour and keeps the target's alpha, so a glow doesn't make a transparent target more
    // solid.
    _blendAdditive = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Gives source * target + target * (1 - alpha). White at half alpha, premultiplied to 0.5,
    // leaves the target as it was, and so does a fully transparent source.
    _blendMultiply = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Ignores the source colour and scales the target's colour and alpha by the source alpha: 0
    // erases, 1 keeps.
    _blendMask = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                            SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A window of the offscreen driver loses what was drawn in it when resized, so the driver's pictures come from
    // a texture of our own.
    _drawsInWindow = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0;
    // Needs the renderer and _drawsInWindow, which decides whether a texture is made at all.
    MakeBackBuffer();
    // A screen of at most 900 lines shows pictures at most at their laid-out size: keep half of what is drawn.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &desktop) == 0 && desktop.h > 0 && desktop.h <= 900)
        _pictureScale = 0.5f;
}

SdlDisplay::~SdlDisplay()
{
    // The texture belongs to the renderer and the renderer to the window, so they go in this
    // order.
    if (_backBuffer)
        SDL_DestroyTexture(_backBuffer);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    // The video system stays up for the life of the process: the GL drivers it loads do not unload cleanly, and a
    // second window (a second app in one test) starts faster.
}

void SdlDisplay::MakeBackBuffer()
{
    // With a texture as target the renderer reports the texture's size, not the window's.
    SDL_SetRenderTarget(_renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (_drawsInWindow) {
        // At least one pixel each way, so later divisions and texture sizes never meet a zero.
        _pixels = {std::max(1, w), std::max(1, h)};
        SDL_SetRenderTarget(_renderer, _target);
        return;
    }
    // An unchanged size keeps the texture and what is drawn in it, so a repeated size event costs
    // nothing.
    if (_backBuffer && _pixels == Size{w, h}) {
        SDL_SetRenderTarget(_renderer, _target ? _target : _backBuffer);
        return;
    }
    if (_backBuffer)
        SDL_DestroyTexture(_backBuffer);
    _pixels = {std::max(1, w), std::max(1, h)};
    _backBuffer = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, _pixels.width, _pixels.height);
    if (!_backBuffer)
        Fail("cannot make the back buffer");
    // Present must copy the pixels as they are, not blend them over what the window held.
    SDL_SetTextureBlendMode(_backBuffer, SDL_BLENDMODE_NONE);
    // A new back buffer also ends drawing to a caller's texture; SetTarget must be called again to
    // go on with it.
    _target = nullptr;
    SDL_SetRenderTarget(_renderer, _backBuffer);
}

void SdlDisplay::Resize(Size size)
{
    SDL_SetWindowSize(_window, size.width, size.height);
    // Done at once, so _pixels is right for the caller before the window's own size event has been
    // polled.
    MakeBackBuffer();
}

float SdlDisplay::Density() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // Output pixels for each window unit: 2560 over 1280 gives 2. A window without width counts as
    // 1.
    return w > 0 ? float(_pixels.width) / float(w) : 1.0f;
}

std::shared_ptr<ITexture> SdlDisplay::CreateTexture(const Image& image, TextureFilter filter)
{
    // SDL refuses a texture without area, so an empty image gets one pixel, though the recorded
    // size stays as given.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, std::max(1, image.width),
                                             std::max(1, image.height));
    if (!texture)
        Fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto made = std::make_shared<SdlTexture>(texture, Size{image.width, image.height});
    if (!image.Empty())
        UpdateTexture(*made, image);
    return made;
}

std::shared_ptr<ITexture> SdlDisplay::CreateReducedTexture(const Image& image, Size logical)
{
    auto made = std::static_pointer_cast<SdlTexture>(CreateTexture(image, TextureFilter::Linear));
    // Only the reported size changes; updates still have to match the pixels of the reduced image.
    made->logical = logical;
    return made;
}

void SdlDisplay::UpdateTexture(ITexture& texture, const Image& image)
{
    auto& t = static_cast<SdlTexture&>(texture);
    if (image.width != t.size.width || image.height != t.size.height)
        throw std::invalid_argument("picture and texture differ in size");
    // An opaque picture (a video frame) is the same premultiplied: no copy.
    if (Opaque(image.pixels)) {
        // The last argument is the length of a row in bytes, four for each pixel.
        SDL_UpdateTexture(t.texture, nullptr, image.pixels.data(), image.width * 4);
        return;
    }
    // Works on a copy, since the caller's image must keep its plain colours.
    auto pixels = image.pixels;
    Premultiply(pixels);
    SDL_UpdateTexture(t.texture, nullptr, pixels.data(), image.width * 4);
}

void SdlDisplay::UpdateTextureArea(ITexture& texture, const Image& image, PixelRect area)
{
    auto& t = static_cast<SdlTexture&>(texture);
    if (image.width != t.size.width || image.height != t.size.height)
        throw std::invalid_argument("picture and texture differ in size");
    int x0 = std::clamp(area.x, 0, image.width), y0 = std::clamp(area.y, 0, image.height);
    // The lower bound x0 keeps the width from going negative. In an image 100 wide, x 90 with
    // width 20 gives 90 to 100, and x -5 with width 20 gives 0 to 15.
    int x1 = std::clamp(area.x + area.width, x0, image.width), y1 = std::clamp(area.y + area.height, y0, image.height);
    if (x1 == x0 || y1 == y0)
        return;
    Image part{x1 - x0, y1 - y0, {}};
    part.pixels.resize(std::size_t(part.width) * part.height * 4);
    const std::size_t row = std::size_t(part.width) * 4;
    // Rows of the area are not adjacent in the image, so each is copied by itself into a tightly
    // packed part. Only that part is premultiplied and sent.
    for (int y = y0; y < y1; ++y)
        std::memcpy(&part.pixels[std::size_t(y - y0) * row], &image.pixels[(std::size_t(y) * image.width + x0) * 4], row);
    Premultiply(part.pixels);
    SDL_Rect rect{x0, y0, part.width, part.height};
    SDL_UpdateTexture(t.texture, &rect, part.pixels.data(), part.width * 4);
}

std::shared_ptr<ITexture> SdlDisplay::CreateTarget(Size size)
{
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, std::max(1, size.width),
                                             std::max(1, size.height));
    if (!texture)
        Fail("cannot make a target");
    // The new target's contents are undefined until something is drawn, so clear it before use.
    return std::make_shared<SdlTexture>(texture, size);
}

void SdlDisplay::SetTarget(ITexture* target)
{
    // Only the raw pointer is kept, so the texture must live until another target is set. Null
    // goes back to the back buffer or window.
    _target = target ? static_cast<SdlTexture*>(target)->texture : nullptr;
    SDL_SetRenderTarget(_renderer, _target ? _target : _backBuffer);
}

void SdlDisplay::Clear(float r, float g, float b, float a)
{
    // The colour replaces what is there, alpha included, and is not multiplied by alpha here.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(r), Byte(g), Byte(b), Byte(a));
    SDL_RenderClear(_renderer);
}

void SdlDisplay::SetClip(std::optional<PixelRect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // A negative width or height becomes zero, which is an empty clip and not the same as no clip.
    SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlDisplay::DrawTriangles(ITexture* texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend)
{
    // Kept between calls, one for each thread, so that drawing allocates only when a batch is
    // larger than those before.
    static thread_local std::vector<SDL_Vertex> converted;
    converted.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Texture coordinates pass through as fractions; colours are clamped and rounded to bytes,
        // so brightness above 1 is lost.
        converted[i] = SDL_Vertex{{v.x, v.y}, {Byte(v.r), Byte(v.g), Byte(v.b), Byte(v.a)}, {v.u, v.v}};
    }
    SDL_BlendMode mode = blend == BlendMode::Additive   ? SDL_BlendMode(_blendAdditive)
                         : blend == BlendMode::Multiply ? SDL_BlendMode(_blendMultiply)
                         : blend == BlendMode::Mask     ? SDL_BlendMode(_blendMask)
                         : blend == BlendMode::None     ? SDL_BLENDMODE_NONE
                                                        : SDL_BlendMode(_blendNormal);
    SDL_Texture* sdlTexture = texture ? static_cast<SdlTexture*>(texture)->texture : nullptr;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise,
    // so it is set where it will be read.
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_RenderGeometry(_renderer, sdlTexture, converted.data(), int(converted.size()), indices.data(), int(indices.size()));
}

void SdlDisplay::Present()
{
    SDL_SetRenderTarget(_renderer, nullptr);
    // A clip left on the window would cut the copy below.
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_backBuffer)
        SDL_RenderCopy(_renderer, _backBuffer, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    // Puts the target back, so drawing can go on where it was before the picture was shown.
    SDL_SetRenderTarget(_renderer, _target ? _target : _backBuffer);
}

Image SdlDisplay::ReadPixels()
{
    // The size must be that of the surface being read: the set target's own, or else the output's.
    // When drawing straight into the window, read before Present, after which its contents are no
    // longer defined.
    int w = _pixels.width, h = _pixels.height;
    if (_target)
        SDL_QueryTexture(_target, nullptr, nullptr, &w, &h);
    Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
    SDL_SetRenderTarget(_renderer, _target ? _target : _backBuffer);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), w * 4) != 0)
        Fail("cannot read the picture back");
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        // Alpha 0 can't be divided by, and at 255 the colour is already right.
        if (a == 0 || a == 255)
            continue;
        for (int c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<std::uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
    }
    return image;
}

std::vector<WindowEvent> SdlDisplay::PollEvents()
{
    // Takes the events kept by WaitForEvents and leaves _woken empty, so none is delivered twice.
    std::vector<WindowEvent> out = std::exchange(_woken, {});
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, out);
    return out;
}

void SdlDisplay::WaitForEvents(double seconds)
{
    // The event that ends the wait is taken off the queue; it is kept to come first in the next poll.
    SDL_Event event;
    // Rounded up, so a wait of 0.4 ms becomes 1 ms and not a busy loop; a negative time only
    // checks the queue.
    if (SDL_WaitEventTimeout(&event, int(std::ceil(std::max(0.0, seconds) * 1000))) == 1)
        Translate(event, _woken);
}

void SdlDisplay::Translate(const SDL_Event& event, std::vector<WindowEvent>& out)
{
    Size logical = LogicalSize();
    // Mouse positions come in window units and leave in output pixels: with 2560 pixels over 1280
    // units, x 100 becomes 200.
    float sx = logical.width > 0 ? float(_pixels.width) / logical.width : 1.0f;
    float sy = logical.height > 0 ? float(_pixels.height) / logical.height : 1.0f;
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(QuitEvent{});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down : event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
        // Finger positions are fractions of the window, so they scale by the pixels directly. The
        // mask keeps the id from being negative, where -1 stands for the mouse.
        out.push_back(PointerEvent{int(event.tfinger.fingerId & 0x7fffffff), phase, event.tfinger.x * _pixels.width,
                                   event.tfinger.y * _pixels.height});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            out.push_back(PointerEvent{-1, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.x * sx,
                                       event.button.y * sy});
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, as a finger moves only while it
        // touches.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
            out.push_back(PointerEvent{-1, PointerPhase::Move, event.motion.x * sx, event.motion.y * sy});
        break;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        // The position is asked for separately, at the time of translation, to tell what the wheel
        // turned over.
        SDL_GetMouseState(&mx, &my);
        out.push_back(WheelEvent{event.wheel.preciseX, event.wheel.preciseY, mx * sx, my * sy});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.push_back(KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT:
        out.push_back(TextEvent{event.text.text});
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(FocusEvent{true});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(FocusEvent{false});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.push_back(MinimizeEvent{true});
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.push_back(MinimizeEvent{false});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Must run before the event is made, so that it carries the new size.
            MakeBackBuffer();
            out.push_back(ResizeEvent{_pixels});
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

Size SdlDisplay::LogicalSize() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void SdlDisplay::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void SdlDisplay::SetIcon(const engine::Image& icon)
{
    // An icon without area or with too few bytes is ignored, as SDL would read past the end of the
    // pixels.
    if (icon.width <= 0 || icon.height <= 0 || icon.pixels.size() < std::size_t(icon.width) * std::size_t(icon.height) * 4)
        return;
    std::vector<std::uint8_t> pixels = icon.pixels;
    // The surface uses these pixels without copying them, so the vector has to outlive it. Alpha
    // stays unmultiplied here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}
void SdlDisplay::StartTextInput() { SDL_StartTextInput(); }
void SdlDisplay::StopTextInput() { SDL_StopTextInput(); }

} // namespace mibble::platform
