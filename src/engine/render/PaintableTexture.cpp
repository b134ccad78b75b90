#include "engine/render/PaintableTexture.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {

float Spacing(const Brush& brush) { return std::max(1.0f, brush.radius * 0.25f); }

// Rounds half away from zero, as lround would, without its call: a float plus a half is exact as a double.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(int(double(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5)); }

} // namespace

PaintableTexture::PaintableTexture(IDisplay& display, Size size, Color fill, float pixelsPerUnit)
    : PaintableTexture(size, fill, pixelsPerUnit)
{
    Show(display);
}

PaintableTexture::PaintableTexture(Size size, Color fill, float pixelsPerUnit) : _pixelsPerUnit(pixelsPerUnit)
{
    _image = {std::max(1, size.width), std::max(1, size.height), {}};
    _image.pixels.resize(std::size_t(_image.width) * _image.height * 4);
    Fill(fill);
}

void PaintableTexture::Show(IDisplay& display)
{
    _display = &display;
    _sprite = MakeSprite(display.CreateTexture(_image), "painting", _pixelsPerUnit);
    _changed = {};
}

void PaintableTexture::Fill(Color color)
{
    std::uint8_t px[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (std::size_t i = 0; i < _image.pixels.size(); i += 4)
        std::copy(px, px + 4, &_image.pixels[i]);
    Touched(0, 0, _image.width - 1, _image.height - 1);
}

void PaintableTexture::Stamp(glm::vec2 at, const Brush& brush)
{
    float radius = std::max(0.5f, brush.radius);
    float solid = radius * std::clamp(brush.hardness, 0.0f, 1.0f);
    int x0 = std::max(0, int(std::floor(at.x - radius))), x1 = std::min(_image.width - 1, int(std::ceil(at.x + radius)));
    int y0 = std::max(0, int(std::floor(at.y - radius))), y1 = std::min(_image.height - 1, int(std::ceil(at.y + radius)));
    // Squared distances clearly inside the solid core or clearly outside the brush settle a pixel without the exact
    // distance; only the rim between needs it. An opaque paint brush leaves its own colour in the core, whatever was
    // there, so the core is a plain fill: a brush grown over the whole picture costs a pass of copies, not of blends.
    const float inner = solid * solid * (1 - 1e-4f), outer = radius * radius * (1 + 1e-4f);
    const bool coreFills = brush.mode == Brush::Mode::Paint && brush.color.a == 1;
    const std::uint8_t core[4] = {Byte(brush.color.r), Byte(brush.color.g), Byte(brush.color.b), 255};
    // Only what really changed is sent on: paint over paint of its own colour sends nothing.
    int cx0 = _image.width, cy0 = _image.height, cx1 = -1, cy1 = -1;
    for (int y = y0; y <= y1; ++y) {
        float dy = y + 0.5f - at.y;
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - at.x;
            float d2 = dx * dx + dy * dy;
            if (d2 > outer)
                continue;
            std::uint8_t* p = &_image.pixels[(std::size_t(y) * _image.width + x) * 4];
            std::uint8_t was[4] = {p[0], p[1], p[2], p[3]};
            if (coreFills && d2 < inner) {
                std::copy(core, core + 4, p);
            } else {
                // Distance from the pixel's centre.
                float d = std::hypot(dx, dy);
                if (d >= radius)
                    continue;
                float t = d <= solid ? 1.0f : 1.0f - (d - solid) / (radius - solid);
                float sa = brush.color.a * t * t * (3 - 2 * t);
                float da = p[3] / 255.0f;
                if (brush.mode == Brush::Mode::Erase) {
                    p[3] = Byte(da * (1 - sa));
                } else {
                    // Straight-alpha "over".
                    float oa = sa + da * (1 - sa);
                    if (oa <= 0)
                        continue;
                    const float src[3] = {brush.color.r, brush.color.g, brush.color.b};
                    for (int c = 0; c < 3; ++c)
                        p[c] = Byte((src[c] * sa + p[c] / 255.0f * da * (1 - sa)) / oa);
                    p[3] = Byte(oa);
                }
            }
            if (std::equal(was, was + 4, p))
                continue;
            cx0 = std::min(cx0, x), cx1 = std::max(cx1, x), cy0 = std::min(cy0, y), cy1 = std::max(cy1, y);
        }
    }
    Touched(cx0, cy0, cx1, cy1);
}

void PaintableTexture::Touched(int x0, int y0, int x1, int y1)
{
    if (x1 < x0 || y1 < y0)
        return;
    if (_changed.width > 0) {
        x0 = std::min(x0, _changed.x), y0 = std::min(y0, _changed.y);
        x1 = std::max(x1, _changed.x + _changed.width - 1), y1 = std::max(y1, _changed.y + _changed.height - 1);
    }
    _changed = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void PaintableTexture::BeginStroke(glm::vec2 at, const Brush& brush)
{
    Stamp(at, brush);
    _strokeAt = at;
    _strokeCarry = 0;
}

void PaintableTexture::StrokeTo(glm::vec2 at, const Brush& brush)
{
    float spacing = Spacing(brush);
    glm::vec2 delta = at - _strokeAt;
    float length = std::hypot(delta.x, delta.y);
    float next = spacing - _strokeCarry;
    for (; next <= length; next += spacing)
        Stamp(_strokeAt + delta * (next / length), brush);
    _strokeCarry = length - (next - spacing);
    _strokeAt = at;
}

Color PaintableTexture::PixelAt(int x, int y) const
{
    x = std::clamp(x, 0, _image.width - 1);
    y = std::clamp(y, 0, _image.height - 1);
    const std::uint8_t* p = &_image.pixels[(std::size_t(y) * _image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool PaintableTexture::Apply()
{
    if (!Changed() || !_display)
        return false;
    _display->UpdateTextureArea(*_sprite->texture, _image, _changed);
    _changed = {};
    return true;
}

} // namespace mibble::engine
