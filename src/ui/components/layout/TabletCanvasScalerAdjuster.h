// On a tablet, a canvas follows the screen's height, so squarer screens keep the layout's vertical room.
#pragma once
#include "engine/scene/Component.h"

namespace mibble::services::scenes {
class TabletDetector;
}

namespace mibble::ui::components {

class TabletCanvasScalerAdjuster : public engine::Component {
public:
    explicit TabletCanvasScalerAdjuster(const services::scenes::TabletDetector& tabletDetector) : _tabletDetector(tabletDetector) {}

protected:
    void Awake() override;

private:
    const services::scenes::TabletDetector& _tabletDetector;
};

} // namespace mibble::ui::components
