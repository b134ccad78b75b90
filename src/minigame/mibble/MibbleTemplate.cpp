#include "minigame/mibble/MibbleTemplate.h"

#include "engine/scene/Node.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::minigame {

MibbleAnimationView& AddMibbleAnimationView(engine::Node& node, const ui::ScreenKit& kit, float height,
    services::pause::IPauseManager& pauseManager)
{
    auto rig = ui::AddMibbleRig(node, kit, height);
    auto* animator = node.Get<engine::Animator>();
    WireTriggers(*animator, rig);
    return node.Add<MibbleAnimationView>(pauseManager, animator);
}

void InstallMibbleAnimationView(engine::Container& scene, MibbleAnimationView& view, const std::string& id)
{
    scene.BindInstance(view, id);
}

} // namespace mibble::minigame
