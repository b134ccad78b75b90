#include "engine/ui/CanvasGroup.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace mibble::engine {

void CanvasGroup::Enter(Painter& painter, const glm::mat4&) { painter.PushOpacity(_alpha); }

void CanvasGroup::Leave(Painter& painter) { painter.PopOpacity(); }

bool InteractableInGroups(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->ActiveAndEnabled() && !group->Interactable())
            return false;
    return true;
}

} // namespace mibble::engine
