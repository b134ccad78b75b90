/*
 * Wraps the drawing of a subtree in the group's opacity and tells the scene when the answer of
 * InteractableInGroups may have changed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mibble::engine {

void CanvasGroup::Enter(Painter& painter, const glm::mat4&) { painter.PushOpacity(_alpha); }

void CanvasGroup::Leave(Painter& painter) { painter.PopOpacity(); }

void CanvasGroup::SetInteractable(bool interactable)
{
    if (interactable != _interactable)
        _interactable = interactable, GetScene().GroupsChanged();
}

void CanvasGroup::OnEnable() { GetScene().GroupsChanged(); }

void CanvasGroup::OnDisable() { GetScene().GroupsChanged(); }

// The node's own group counts too. A disabled group is passed over, which is why OnEnable and
// OnDisable also report a change.
bool InteractableInGroups(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->ActiveAndEnabled() && !group->Interactable())
            return false;
    return true;
}

} // namespace mibble::engine
