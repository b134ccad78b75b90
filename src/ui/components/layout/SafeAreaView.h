// Keeps its rectangle inside the part of the screen that corners and notches leave clear. A side may be ignored,
// putting that edge on the screen border, or its inset scaled. The view stretches over a parent that fills the
// canvas.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace mibble::engine {
class Canvas;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui::components {

enum class Side { Top = 0, Left = 1, Right = 2, Bottom = 3 };

struct SideSizeMultiplier {
    Side side;
    float multiplier;
};

class SafeAreaView : public engine::Component {
public:
    // A later multiplier for the same side wins; an ignored side counts as a multiplier of 0.
    SafeAreaView(std::vector<Side> ignoredSides = {}, std::vector<SideSizeMultiplier> sideSizeMultipliers = {});

    void ApplySafeArea();

protected:
    // Throws std::logic_error when the view has no rectangle or no canvas above it.
    void Awake() override;
    void Start() override { ApplySafeArea(); }
    void Update(double) override { ApplySafeArea(); }

private:
    // In pixels from the bottom left: x and y of the lower left, then of the upper right.
    struct Area {
        glm::vec2 min, max;
        bool operator==(const Area&) const = default;
    };

    std::vector<Side> _ignoredSides;
    std::vector<SideSizeMultiplier> _sideSizeMultipliers;
    engine::Weak<engine::Canvas> _canvas;
    engine::Weak<engine::RectTransform> _targetArea;
    std::optional<Area> _lastSafeArea;
    glm::vec2 _minScaler{1, 1}; // left, bottom
    glm::vec2 _maxScaler{1, 1}; // right, top
};

} // namespace mibble::ui::components
