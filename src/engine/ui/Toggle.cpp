/*
 * A click on an interactable toggle flips its state through SetOn, which updates the mark before
 * raising the change. Setting the state it already has does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

void Toggle::SetOn(bool on, Notify notify)
{
    if (on == _on)
        return;
    _on = on;
    ShowMark();
    if (notify == Notify::Yes)
        _changed.Raise(_on);
}

void Toggle::SetMark(Node* mark)
{
    _mark = mark;
    ShowMark();
}

void Toggle::ShowMark()
{
    if (Node* mark = _mark.Get())
        mark->SetActive(_on);
}

void Toggle::OnPointerClick(const PointerData&)
{
    if (IsInteractable())
        SetOn(!_on);
}

} // namespace mibble::engine
