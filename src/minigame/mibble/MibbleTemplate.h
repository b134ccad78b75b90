// Mibble for a game scene: the rig, its triggers wired, and the view that stages receive under `id`.
#pragma once
#include "engine/di/Container.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::minigame {

MibbleAnimationView& AddMibbleAnimationView(engine::Node& node, const ui::ScreenKit& kit, float height,
    services::pause::IPauseManager& pauseManager);
void InstallMibbleAnimationView(engine::Container& scene, MibbleAnimationView& view, const std::string& id);

} // namespace mibble::minigame
