/*
 * Flips a state on click, tells the listeners and then shows the content that belongs to it.
 * SetState called directly raises no event.
 */
#include "ui/components/widgets/ToggleButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace mibble::ui::components {

ToggleButton::ToggleButton(engine::Button& button, engine::Node& activeContent, engine::Node& inactiveContent, bool status)
    : _button(button), _activeContent(activeContent), _inactiveContent(inactiveContent), _status(status)
{
    SetState(status);
}

void ToggleButton::Start()
{
    _click = _button->OnClick([this] {
        // The local copy makes the click's value win even if a listener calls SetState meanwhile.
        bool flipped = !_status;
        _status = flipped;
        _onStateChange.Invoke(flipped);
        SetState(flipped);
    });
}

void ToggleButton::SetState(bool status)
{
    _status = status;
    if (_activeContent)
        _activeContent->SetActive(status);
    if (_inactiveContent)
        _inactiveContent->SetActive(!status);
}

} // namespace mibble::ui::components
