// Drawing: textures and textured triangles into the window or into a target texture. Colours are premultiplied.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mibble::engine {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Insets of the screen that its corners or notches hide, in pixels.
struct ScreenInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// RGBA8 pixels, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool Empty() const { return width == 0 || height == 0; }
};

struct Vertex {
    float x, y;             // pixels from the top left
    float r, g, b, a;       // premultiplied
    float u, v;
};

// Mask keeps what is drawn already only as far as the source is opaque (destination times source alpha).
enum class BlendMode { Normal, Additive, Multiply, None, Mask };
enum class TextureFilter { Linear, Nearest };

class ITexture {
public:
    virtual ~ITexture() = default;
    virtual Size PixelSize() const = 0;
};

class IDisplay {
public:
    virtual ~IDisplay() = default;

    // Size of what is drawn on, in pixels (the back buffer, not the window's logical size).
    virtual Size PixelSize() const = 0;
    // Pixels per logical point: above 1 on a high-density screen.
    virtual float Density() const = 0;
    // A window on a desktop has none.
    virtual ScreenInsets SafeInsets() const { return {}; }

    // Pixels are straight RGBA; the texture keeps them premultiplied.
    virtual std::shared_ptr<ITexture> CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Linear) = 0;
    // The share of a picture's resolution worth keeping: pictures are drawn at twice their laid-out size, which a
    // screen of 720 lines cannot show. A texture made from a reduced picture reports `logical` as its size.
    virtual float PictureScale() const { return 1.0f; }
    virtual std::shared_ptr<ITexture> CreateReducedTexture(const Image& image, Size /*logical*/) { return CreateTexture(image); }
    virtual void UpdateTexture(ITexture& texture, const Image& image) = 0;
    // Sends only `area` of the picture (in its pixels), for small changes to a large one.
    virtual void UpdateTextureArea(ITexture& texture, const Image& image, PixelRect /*area*/) { UpdateTexture(texture, image); }
    virtual std::shared_ptr<ITexture> CreateTarget(Size size) = 0;

    // Draws go to the target, or to the screen when none is set.
    virtual void SetTarget(ITexture* target) = 0;
    virtual void Clear(float r, float g, float b, float a) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void DrawTriangles(ITexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend = BlendMode::Normal) = 0;
    virtual void Present() = 0;
    // Reads back the current target, or the last presented frame where the display keeps one of its own (the one
    // without a screen does), as straight RGBA.
    virtual Image ReadPixels() = 0;
};

} // namespace mibble::engine
