// A rounded bar that glides toward the progress it is given, so that start-up's jumps read as one calm motion.
#pragma once
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class RectTransform;
}

namespace mibble::ui {

class SoftProgressBar : public engine::Component {
public:
    // `track` is this node's rectangle; `fill` a child rectangle anchored to its left edge.
    SoftProgressBar(engine::RectTransform& track, engine::RectTransform& fill) : _track(track), _fill(fill) {}

    // Clamped to 0..1; progress never goes back.
    void SetTarget(float progress);
    float Target() const { return _target; }
    float Shown() const { return _shown; }

protected:
    void Start() override { Place(); }
    void Update(double deltaSeconds) override;

private:
    void Place();

    engine::RectTransform& _track;
    engine::RectTransform& _fill;
    float _target = 0;
    float _shown = 0;
    glm::vec2 _placedFor{0, 0};
};

} // namespace mibble::ui
