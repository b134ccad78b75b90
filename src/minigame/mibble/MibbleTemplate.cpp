#include "minigame/mibble/MibbleTemplate.h"

#include "engine/scene/Node.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::minigame {

MibbleAnimationView& AddMibbleAnimationView(engine::Node& node, const ui::ScreenKit& kit, float height,
    services::pause::IPauseManager& pauseManager)
{
    ui::AddMibbleRig(node, kit, height);
    return node.Add<MibbleAnimationView>(pauseManager, node.Get<engine::Animator>());
}

void InstallMibbleAnimationView(engine::Container& scene, MibbleAnimationView& view, const std::string& id)
{
    scene.BindInstance(view, id);
}

} // namespace mibble::minigame
