// The number game's scene: the meadow, Mibble, and the lessons one after another.
#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

namespace mibble::games::numbers {

void InstallNumberMiniGameScene(engine::Container& container, engine::Scene& scene);

} // namespace mibble::games::numbers
