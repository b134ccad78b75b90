/*
 * Keeps a component's enabled flag in step with its registration in the scene, and passes change
 * marks on to the node and scene. Apart from ActiveAndEnabled, these methods go through the node,
 * so the component must be attached first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mibble::engine {

Scene& Component::GetScene() const { return _node->GetScene(); }

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // On a hidden node only the flag changes; Node::Activate reads it when the node is shown.
    if (!_node->ActiveInHierarchy() || _node->Destroying())
        return;
    if (enabled) {
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Checked again because Awake may have hidden the node or already made this component
        // live.
        if (!_live && _node->ActiveInHierarchy())
            GetScene().Register(*this);
    } else if (_live) {
        GetScene().Unregister(*this);
    }
    MarkChanged();
}

bool Component::ActiveAndEnabled() const { return _live; }

void Component::MarkChanged() const { _node->GetScene().MarkChanged(); }

void Component::MarkLayoutChanged() const
{
    _node->DirtyLayout();
    MarkChanged();
}

} // namespace mibble::engine
