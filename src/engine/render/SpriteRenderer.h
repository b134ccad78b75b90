// Draws a sprite in the world at its natural size (or a set size), simple, nine-sliced or tiled.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>
#include <optional>

namespace mibble::engine {

class SpriteRenderer : public Drawable {
public:
    enum class Mode { Simple, Sliced, Tiled };

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite)
    {
        _sprite = std::move(sprite);
        MarkChanged();
    }
    void SetMode(Mode mode) { _mode = mode, MarkChanged(); }
    // World size; the sprite's own size when unset.
    void SetSize(std::optional<glm::vec2> size) { _size = size, MarkChanged(); }
    glm::vec2 Size() const;
    // Mirrored left to right about the pivot.
    void SetFlipX(bool flip) { _flipX = flip, MarkChanged(); }

    void Draw(Painter& painter, const glm::mat4& toPixels) override;
    std::optional<std::pair<glm::vec2, glm::vec2>> LocalRect() const override;

private:
    SpriteRef _sprite;
    Mode _mode = Mode::Simple;
    std::optional<glm::vec2> _size;
    bool _flipX = false;
};

} // namespace mibble::engine
