// A row that follows an endless scroll: it stands where the scroll's content stands and moves its own children
// round whenever the scroll moves one of its items.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"

namespace mibble::engine {
class RectTransform;
}

namespace mibble::ui::components {

class InfinityScroll;

class BoundInfinityScrollRectPanel : public engine::Component {
public:
    BoundInfinityScrollRectPanel(engine::RectTransform& content, InfinityScroll& scroll) : _content(content), _scroll(scroll) {}

protected:
    void Start() override;
    void LateUpdate(double) override { Align(); }

private:
    void Align();

    engine::Weak<engine::RectTransform> _content;
    engine::Weak<InfinityScroll> _scroll;
    engine::Subscription _swapFirst, _swapLast;
};

} // namespace mibble::ui::components
