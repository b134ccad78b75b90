// A soft, blurred copy of whatever the views beneath have drawn, laid over the whole screen under a modal. The copy
// is taken on the first draw and again only when asked, so a still screen behind costs nothing more.
#pragma once
#include "engine/render/Drawable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace mibble::engine {

class BlurredBackdrop : public Drawable {
public:
    // Halvings before growing back: each one doubles the blur's reach.
    void SetLevels(int levels) { _levels = std::max(1, levels), Refresh(); }
    // Takes a fresh copy on the next draw.
    void Refresh()
    {
        _stale = true;
        MarkChanged();
    }

    // Draws over the whole target in pixels; the node's placement does not matter.
    void Draw(Painter& painter, const glm::mat4& toPixels) override;

private:
    void Capture(Painter& painter);

    int _levels = 3;
    bool _stale = true;
    Size _screen;
    std::vector<std::shared_ptr<ITexture>> _steps;
};

} // namespace mibble::engine
