// Draws quads and meshes into the display with a clip and an opacity stack. Coordinates given to it are local to
// the thing drawn; the matrix it is handed takes them to pixels.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

namespace mibble::engine {

struct Sprite;

class Painter {
public:
    explicit Painter(IDisplay& display) : _display(display) {}

    IDisplay& Display() { return _display; }
    Size ScreenSize() const { return _display.PixelSize(); }

    // The rectangle [min, max] in local units, textured by `uv` (texture pixels; y down).
    void Quad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, ITexture* texture, glm::vec4 uv, Color color,
              BlendMode blend = BlendMode::Normal);
    // A sprite stretched over [min, max]; nine-sliced when it has borders (borders keep their size in `unitsPerPixel`).
    void SpriteQuad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, const Sprite& sprite, Color color,
                    float unitsPerPixel, BlendMode blend = BlendMode::Normal);
    // The sprite repeated over [min, max] at its natural size.
    void Tiled(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, const Sprite& sprite, Color color, float unitsPerPixel);
    // Triangles in local units with uv in 0..1 of the texture and a colour per vertex.
    void Mesh(const glm::mat4& toPixels, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
              std::span<const Color> colors, std::span<const int> indices, ITexture* texture, BlendMode blend = BlendMode::Normal);

    // Draws go to `target` until the matching pop; the clip is lifted meanwhile, as targets have their own pixels.
    void PushTarget(ITexture* target);
    void PopTarget();
    ITexture* Target() const { return _targets.empty() ? nullptr : _targets.back(); }

    // Clips to a screen rectangle (intersected with the current one) until the matching pop.
    void PushClip(PixelRect rect);
    void PopClip();
    void PushOpacity(float alpha) { _opacity.push_back(Opacity() * alpha); }
    void PopOpacity() { _opacity.pop_back(); }
    float Opacity() const { return _opacity.empty() ? 1.0f : _opacity.back(); }

    // Screen rectangle that the local rectangle covers.
    // True when the clip leaves nothing to draw into.
    bool ClippedAway() const { return !_clips.empty() && (_clips.back().width <= 0 || _clips.back().height <= 0); }

    static PixelRect Bounds(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max);

private:
    void Flush(ITexture* texture, BlendMode blend);
    Vertex MakeVertex(const glm::mat4& toPixels, glm::vec2 p, glm::vec2 uv, Color c) const;

    IDisplay& _display;
    std::vector<PixelRect> _clips;
    std::vector<ITexture*> _targets;
    std::vector<float> _opacity;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace mibble::engine
