/*
 * Replays the inherited scale entrance on clicks, through a subscription made once in Awake.
 */
#include "ui/components/animations/ButtonScaleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

#include <stdexcept>

namespace mibble::ui::components {

void ButtonScaleAnimation::Awake()
{
    // A button given to the constructor wins over one on this node.
    engine::Button* button = _button ? _button : GetNode().Get<engine::Button>();
    if (!button)
        throw std::logic_error("a button scale animation needs a button on " + GetNode().Name());
    _click = button->OnClick([this] { Play(); });
}

} // namespace mibble::ui::components
