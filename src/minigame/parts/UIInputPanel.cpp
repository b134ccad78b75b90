/*
 * Passes pointer events on and remembers the latest data, so that LateUpdate can raise the hold
 * event in each frame between down and up, even when the pointer rests and no new event comes.
 */
#include "minigame/parts/UIInputPanel.h"

namespace mibble::minigame {

void UIInputPanel::OnPointerDown(const engine::PointerData& pointer)
{
    _isPointerDown = true;
    Relay(_onPointerDown, pointer);
}

void UIInputPanel::OnPointerUp(const engine::PointerData& pointer)
{
    _isPointerDown = false;
    Relay(_onPointerUp, pointer);
}

void UIInputPanel::Relay(utils::InvokableEvent<engine::PointerData>& event, const engine::PointerData& pointer)
{
    _lastPointerEventData = pointer;
    event.Invoke(pointer);
}

void UIInputPanel::LateUpdate(double /*deltaSeconds*/)
{
    if (_isPointerDown)
        _onHold.Invoke(_lastPointerEventData);
}

} // namespace mibble::minigame
