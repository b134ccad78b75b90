/*
 * Sets the canvas's match to 1 on waking when the detector reports a tablet; without a canvas on
 * this node nothing happens.
 */
#include "ui/components/layout/TabletCanvasScalerAdjuster.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "services/scenes/TabletDetector.h"

namespace mibble::ui::components {

void TabletCanvasScalerAdjuster::Awake()
{
    auto* canvas = GetNode().Get<engine::Canvas>();
    if (canvas && _tabletDetector.IsTablet())
        canvas->SetMatch(1);
}

} // namespace mibble::ui::components
