// Mibble for a game scene: the rig, its triggers wired, and the view that stages receive under `id`.
#pragma once
#include "engine/di/Container.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::minigame {

MibbleAnimationView& AddMibbleAnimationView(engine::Node& node, const ui::ScreenKit& kit, float height,
    services::pause::IPauseManager& pauseManager);
// The scene's own Mibble on `node`, `height` of the node's units tall, bound for the stages under `id`.
MibbleAnimationView& InstallSceneMibble(engine::Container& scene, engine::Node& node, float height, const std::string& id);

} // namespace mibble::minigame
