/*
 * Presses, enabling and changes in the groups above all lead to Refresh, which tints the target
 * from the base colour stored by SetTarget. Update compares group versions, so an unchanged scene
 * costs one comparison a frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace mibble::engine {

void Selectable::SetTarget(Graphic* target)
{
    _target = target;
    _base = target ? target->Tint() : Color{};
    Refresh();
}

bool Selectable::IsInteractable() const { return _interactable == Interactable::Yes && InteractableInGroups(GetNode()); }

void Selectable::OnPointerDown(const PointerData&)
{
    _pressed = IsInteractable();
    Refresh();
}

void Selectable::OnPointerUp(const PointerData&)
{
    _pressed = false;
    Refresh();
}

void Selectable::Update(double)
{
    if (GetScene().GroupsVersion() != _groupsSeen)
        Refresh();
}

void Selectable::Refresh()
{
    Graphic* target = _target.Get();
    if (!target)
        return;
    _groupsSeen = GetScene().GroupsVersion();
    // Disabled wins over pressed. Multiplying _base, not the current tint, keeps repeated
    // refreshes from darkening it further.
    target->SetTint(_base * (!IsInteractable() ? _tints.disabled : _pressed ? _tints.pressed : _tints.normal));
}

} // namespace mibble::engine
