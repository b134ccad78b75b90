/*
 * Turns rectangles, sprites, tiles and meshes into premultiplied triangles in pixels and hands
 * them to the display. SpriteQuad and Tiled cut their area into Quad calls; Quad and Mesh fill the
 * shared vertex and index buffers, which Flush sends at once, before the next shape overwrites
 * them. Targets and clips are stacks mirrored to the display, so each pop needs an earlier push.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

Vertex Painter::MakeVertex(const glm::mat4& toPixels, glm::vec2 p, glm::vec2 uv, Color c) const
{
    glm::vec4 s = toPixels * glm::vec4(p, 0.0f, 1.0f);
    // Opacity scales the alpha first and the alpha then scales the colour: red at alpha 0.5 under
    // opacity 0.5 becomes (0.25, 0, 0, 0.25).
    float a = c.a * Opacity();
    return Vertex{s.x, s.y, c.r * a, c.g * a, c.b * a, a, uv.x, uv.y};
}

void Painter::Quad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, ITexture* texture, glm::vec4 uv, Color color,
                   BlendMode blend)
{
    if (color.a * Opacity() <= 0.0f)
        return;
    glm::vec2 t0{0, 0}, t1{1, 1};
    if (texture) {
        // The region comes as x, y, width and height in texture pixels: 64 pixels from x = 64 in a
        // texture 256 wide give 0.25 to 0.5. Without a texture it is ignored.
        Size ts = texture->PixelSize();
        t0 = {uv.x / ts.width, uv.y / ts.height};
        t1 = {(uv.x + uv.z) / ts.width, (uv.y + uv.w) / ts.height};
    }
    // Local y is up while texture rows run down: the top of the rectangle takes the first row.
    _vertices = {MakeVertex(toPixels, {min.x, max.y}, {t0.x, t0.y}, color), MakeVertex(toPixels, {max.x, max.y}, {t1.x, t0.y}, color),
                 MakeVertex(toPixels, {max.x, min.y}, {t1.x, t1.y}, color), MakeVertex(toPixels, {min.x, min.y}, {t0.x, t1.y}, color)};
    _indices = {0, 1, 2, 0, 2, 3};
    Flush(texture, blend);
}

void Painter::SpriteQuad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, const Sprite& sprite, Color color,
                         float unitsPerPixel, BlendMode blend)
{
    if (!sprite.Sliced()) {
        Quad(toPixels, min, max, sprite.texture.get(), sprite.rect, color, blend);
        return;
    }
    // Borders keep their size; if the rectangle is smaller than both borders they shrink together.
    const glm::vec4& b = sprite.border;
    // Two 20-pixel borders across a width of 30, at one unit per pixel, scale by 0.75 to 15 each.
    // The small floor keeps a sprite without borders on this axis from dividing by zero.
    float scaleX = std::min(1.0f, (max.x - min.x) / std::max(1e-6f, (b.x + b.z) * unitsPerPixel));
    float scaleY = std::min(1.0f, (max.y - min.y) / std::max(1e-6f, (b.y + b.w) * unitsPerPixel));
    float xs[4] = {min.x, min.x + b.x * unitsPerPixel * scaleX, max.x - b.z * unitsPerPixel * scaleX, max.x};
    float ys[4] = {min.y, min.y + b.y * unitsPerPixel * scaleY, max.y - b.w * unitsPerPixel * scaleY, max.y};
    const glm::vec4& r = sprite.rect;
    float us[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    // Texture rows run down, so the bottom border sits at the end of the region.
    float vs[4] = {r.y + r.w, r.y + r.w - b.y, r.y + b.w, r.y};
    // Row 0 is the bottom one. Cells without width or height are skipped, such as the middle
    // column once the borders have shrunk to meet.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                Quad(toPixels, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, sprite.texture.get(),
                     {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color, blend);
}

void Painter::Tiled(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, const Sprite& sprite, Color color, float unitsPerPixel)
{
    glm::vec2 tile = sprite.PixelSize() * unitsPerPixel;
    // A step of zero or less would never bring the loops below to their end.
    if (tile.x <= 0 || tile.y <= 0)
        return;
    for (float y = min.y; y < max.y; y += tile.y)
        for (float x = min.x; x < max.x; x += tile.x) {
            glm::vec2 end{std::min(x + tile.x, max.x), std::min(y + tile.y, max.y)};
            // The share of the tile that fits, 1 except at the right and top edges: 40-unit tiles
            // over a width of 100 end with a part of 0.5. A tile cut at the top keeps the lower
            // rows of its picture, hence the shifted first row.
            glm::vec2 part = (end - glm::vec2(x, y)) / tile;
            const glm::vec4& r = sprite.rect;
            Quad(toPixels, {x, y}, end, sprite.texture.get(), {r.x, r.y + r.w * (1 - part.y), r.z * part.x, r.w * part.y}, color);
        }
}

void Painter::Mesh(const glm::mat4& toPixels, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                   std::span<const Color> colors, std::span<const int> indices, ITexture* texture, BlendMode blend)
{
    _vertices.clear();
    // The positions set the vertex count; a vertex beyond the end of the other spans takes texture
    // corner (0, 0) or plain white.
    for (std::size_t i = 0; i < positions.size(); ++i)
        _vertices.push_back(MakeVertex(toPixels, positions[i], i < uvs.size() ? uvs[i] : glm::vec2(0),
                                       i < colors.size() ? colors[i] : Color{}));
    _indices.assign(indices.begin(), indices.end());
    Flush(texture, blend);
}

void Painter::PushTarget(ITexture* target)
{
    _targets.push_back(target);
    _display.SetTarget(target);
    // The clip is lifted on the display only; its stack stays as it was, so PopTarget can put the
    // last entry back.
    _display.SetClip(std::nullopt);
}

void Painter::PopTarget()
{
    _targets.pop_back();
    _display.SetTarget(Target());
    _display.SetClip(_clips.empty() ? std::nullopt : std::optional<PixelRect>(_clips.back()));
}

void Painter::Flush(ITexture* texture, BlendMode blend)
{
    if (ClippedAway())
        return;
    _display.DrawTriangles(texture, _vertices, _indices, blend);
}

void Painter::PushClip(PixelRect rect)
{
    if (!_clips.empty()) {
        const PixelRect& c = _clips.back();
        int x0 = std::max(rect.x, c.x), y0 = std::max(rect.y, c.y);
        int x1 = std::min(rect.x + rect.width, c.x + c.width), y1 = std::min(rect.y + rect.height, c.y + c.height);
        // A nested clip can only narrow the outer one: {80, 50, 50, 20} inside {0, 0, 100, 100}
        // becomes {80, 50, 20, 20}. Rectangles that do not meet give a size of zero, never a
        // negative one.
        rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    _clips.push_back(rect);
    _display.SetClip(rect);
}

void Painter::PopClip()
{
    _clips.pop_back();
    _display.SetClip(_clips.empty() ? std::nullopt : std::optional<PixelRect>(_clips.back()));
}

PixelRect Painter::Bounds(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // All four corners are needed, since under a rotation any of them may be the outermost.
    for (glm::vec2 p : {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)}) {
        glm::vec4 s = toPixels * glm::vec4(p, 0, 1);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    // Rounds outward so that partly covered pixels count: 10.2 to 19.5 gives x = 10 and width 10.
    int ix = int(std::floor(x0)), iy = int(std::floor(y0));
    return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}

} // namespace mibble::engine
