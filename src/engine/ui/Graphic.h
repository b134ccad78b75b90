// Something drawn in a rectangle of the canvas that pointers can hit.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace mibble::engine {

enum class RaycastTarget { Yes, No };

class Graphic : public Drawable {
public:
    bool IsRaycastTarget() const { return _target == RaycastTarget::Yes; }
    void SetRaycastTarget(RaycastTarget target) { _target = target; }
    // Grows the area that takes a touch beyond the picture, in canvas units: small fingers miss.
    void SetRaycastPadding(float padding) { _padding = padding; }
    void SetColor(const Color& color) { SetTint(color); }
    const Color& GetColor() const { return Tint(); }

    // The rectangle in local units; empty without a RectTransform.
    Rect Area() const;
    bool HitsLocal(glm::vec2 local) const { return Area().Grown(_padding).Contains(local); }
    std::optional<std::pair<glm::vec2, glm::vec2>> LocalRect() const override;

private:
    RaycastTarget _target = RaycastTarget::Yes;
    float _padding = 0;
};

} // namespace mibble::engine
