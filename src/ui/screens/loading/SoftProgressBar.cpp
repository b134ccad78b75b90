#include "ui/screens/loading/SoftProgressBar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace mibble::ui {

namespace {
// Covers most of the gap in about half a second.
constexpr float kGlideRate = 5;
} // namespace

void SoftProgressBar::SetTarget(float progress) { _target = std::max(_target, std::clamp(progress, 0.0f, 1.0f)); }

void SoftProgressBar::Update(double deltaSeconds)
{
    if (_shown == _target) {
        if (_track.Size() != _placedFor)
            Place();
        return;
    }
    const float step = 1.0f - std::exp(-kGlideRate * float(deltaSeconds));
    _shown += (_target - _shown) * step;
    if (std::abs(_target - _shown) < 0.001f)
        _shown = _target;
    Place();
}

void SoftProgressBar::Place()
{
    const glm::vec2 size = _track.Size();
    _placedFor = size;
    // The fill never gets narrower than its own height, so its ends stay round.
    const float width = std::max(size.y, size.x * _shown);
    _fill.SetSizeDelta({width, 0});
    MarkChanged();
}

} // namespace mibble::ui
