/*
 * Turns a picture's settings into a single call on the painter: a nine-sliced quad, tiles, a plain
 * or cropped quad, or a fan of triangles for a radial fill. The rectangle is settled first,
 * keeping the sprite's proportions if asked, and a straight fill then cuts it down from the left
 * or the bottom. Sliced and tiled pictures without a sprite end up as a plain quad in the tint
 * colour.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mibble::engine {

void Picture::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Setting the same amount again marks nothing, so a bar may be set every frame at no cost.
    if (amount != _amount)
        _amount = amount, MarkChanged();
}

Rect Picture::DrawnRect() const
{
    Rect rect = Area();
    if (_aspect == AspectMode::Stretch || !_sprite || _type == ImageType::Sliced || _type == ImageType::Tiled)
        return rect;
    glm::vec2 natural = _sprite->PixelSize();
    // Both sizes are divided by below, so an empty sprite or rectangle leaves here.
    if (natural.x <= 0 || natural.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0)
        return rect;
    // The tighter axis decides: a 200 by 100 sprite in a 300 by 300 rectangle is scaled by 1.5 to
    // 300 by 150, and a centred pivot leaves 75 above and 75 below.
    float scale = std::min(rect.size.x / natural.x, rect.size.y / natural.y);
    glm::vec2 size = natural * scale;
    // Centred on the pivot's share of the spare room, as a picture in a frame.
    glm::vec2 pivot = -rect.min / rect.size;
    return {rect.min + (rect.size - size) * pivot, size};
}

void Picture::Draw(Painter& painter, const glm::mat4& toPixels)
{
    Rect rect = DrawnRect();
    ITexture* texture = _sprite ? _sprite->texture.get() : nullptr;
    glm::vec4 uv = _sprite ? _sprite->rect : glm::vec4(0);
    float unitsPerPixel = 1.0f / _pixelsPerUnit;
    switch (_type) {
    case ImageType::Sliced:
        if (_sprite) {
            painter.SpriteQuad(toPixels, rect.min, rect.Max(), *_sprite, Tint(), unitsPerPixel);
            return;
        }
        break;
    case ImageType::Tiled:
        if (_sprite) {
            painter.Tiled(toPixels, rect.min, rect.Max(), *_sprite, Tint(), unitsPerPixel);
            return;
        }
        break;
    case ImageType::Filled:
        if (_amount <= 0)
            return;
        if (_fill == FillMethod::Radial) {
            DrawRadial(painter, toPixels, rect);
            return;
        }
        // A bar with round ends keeps them as it grows, rather than showing its picture cut off.
        if (_sprite && _sprite->Sliced() && _fill == FillMethod::Horizontal) {
            rect.size.x *= _amount;
            painter.SpriteQuad(toPixels, rect.min, rect.Max(), *_sprite, Tint(), unitsPerPixel);
            return;
        }
        if (_fill == FillMethod::Horizontal) {
            rect.size.x *= _amount;
            // The texture region shrinks with the quad, so the picture is cropped rather than
            // squeezed.
            uv.z *= _amount;
        } else {
            // The lower edge stays put and the bar grows upwards. At a quarter full, a region
            // starting at row 10 and 100 high becomes one starting at 85 and 25 high; the start
            // moves first because it needs the full height.
            rect.size.y *= _amount;
            // Texture rows run down: the bottom of the picture is the end of its region.
            uv.y += uv.w * (1 - _amount);
            uv.w *= _amount;
        }
        break;
    case ImageType::Simple:
        break;
    }
    painter.Quad(toPixels, rect.min, rect.Max(), texture, uv, Tint());
}

// A fan from the centre whose rim follows the rectangle's edges; its corners are vertices, so the shape is exact.
void Picture::DrawRadial(Painter& painter, const glm::mat4& toPixels, const Rect& rect) const
{
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    glm::vec2 half = rect.size * 0.5f;
    glm::vec2 centre = rect.Center();
    if (half.x <= 0 || half.y <= 0)
        return;
    // Angles clockwise from the top.
    auto rim = [&](float angle) {
        glm::vec2 d{std::sin(angle), std::cos(angle)};
        // Stretches the direction until it meets the nearer pair of edges. A direction parallel to
        // a pair never meets it, hence the huge distance in place of a division by nearly zero.
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f, std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return centre + d * t;
    };
    float end = _amount * tau;
    std::vector<float> angles{0};
    // The angle of the upper right corner; the other three mirror it. A square at half fill gets
    // rim points at 0, 45, 135 and 180 degrees, which make three triangles.
    float corner = std::atan2(half.x, half.y);
    for (float c : {corner, tau / 2 - corner, tau / 2 + corner, tau - corner})
        if (c < end)
            angles.push_back(c);
    angles.push_back(end);

    std::vector<glm::vec2> positions{centre};
    for (float a : angles)
        positions.push_back(rim(a));
    std::vector<glm::vec2> uvs;
    glm::vec2 t0{0, 0}, t1{1, 1};
    if (_sprite && _sprite->texture) {
        Size ts = _sprite->texture->PixelSize();
        const glm::vec4& r = _sprite->rect;
        t0 = {r.x / ts.width, r.y / ts.height};
        t1 = {(r.x + r.z) / ts.width, (r.y + r.w) / ts.height};
    }
    for (glm::vec2 p : positions) {
        glm::vec2 f = (p - rect.min) / rect.size;
        // Positions run up and texture rows run down, so the top of the rectangle takes the first
        // row.
        uvs.push_back({t0.x + (t1.x - t0.x) * f.x, t1.y - (t1.y - t0.y) * f.y});
    }
    std::vector<Color> colors(positions.size(), Tint());
    std::vector<int> indices;
    for (int i = 1; i + 1 < int(positions.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    painter.Mesh(toPixels, positions, uvs, colors, indices, _sprite ? _sprite->texture.get() : nullptr);
}

} // namespace mibble::engine
