// Clips a subtree to its node's rectangle, for drawing and for pointers alike.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace mibble::engine {

class RectMask : public SubtreeEffect {
public:
    Rect MaskRect() const;
    void Enter(Painter& painter, const glm::mat4& toPixels) override;
    void Leave(Painter& painter) override;
};

} // namespace mibble::engine
