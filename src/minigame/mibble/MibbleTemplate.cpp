/*
 * Builds Mibble on a node and, for a scene, also binds the finished view in the container under
 * the given id.
 */
#include "minigame/mibble/MibbleTemplate.h"

#include "engine/scene/Node.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::minigame {

MibbleAnimationView& AddMibbleAnimationView(engine::Node& node, const ui::ScreenKit& kit, float height,
    services::pause::IPauseManager& pauseManager)
{
    // The rig must come first: the animator is looked up on the same node next, and without one
    // the gestures play nothing.
    ui::AddMibbleRig(node, kit, height);
    return node.Add<MibbleAnimationView>(pauseManager, node.Get<engine::Animator>());
}

MibbleAnimationView& InstallSceneMibble(engine::Container& scene, engine::Node& node, float height, const std::string& id)
{
    auto& view = AddMibbleAnimationView(node, scene.Resolve<ui::ScreenKit>({}, id), height,
        scene.Resolve<services::pause::IPauseManager>({}, id));
    scene.BindInstance(view, id);
    return view;
}

} // namespace mibble::minigame
