// The letter game's scene: the meadow, Mibble beside the lesson, and the game's stages on the shared frame.
#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

namespace mibble::games::letters {

void InstallLetterMiniGameScene(engine::Container& container, engine::Scene& scene);

} // namespace mibble::games::letters
