// Shows a subtree only where a sprite is opaque: the subtree is drawn into a texture of its own, cut by the sprite's
// alpha, then laid onto what is below. Applies in views that walk their tree in order.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>

namespace mibble::engine {

class SpriteMask : public SubtreeEffect {
public:
    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite)
    {
        _sprite = std::move(sprite);
        MarkChanged();
    }
    // Local size; the sprite's world size when unset. Placed around the sprite's pivot.
    void SetSize(std::optional<glm::vec2> size) { _size = size, MarkChanged(); }
    std::pair<glm::vec2, glm::vec2> MaskRect() const;

    void Enter(Painter& painter, const glm::mat4& toPixels) override;
    void Leave(Painter& painter) override;

private:
    SpriteRef _sprite;
    std::optional<glm::vec2> _size;
    std::shared_ptr<ITexture> _layer;
    glm::mat4 _toPixels{1};
    bool _drawing = false;
};

} // namespace mibble::engine
