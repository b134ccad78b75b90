// Binds the scenes service, the orientation changer and the tablet detector.
#pragma once

namespace mibble::engine {
class Container;
class Engine;
} // namespace mibble::engine

namespace mibble::services::scenes {

// `ScenesService` under `IScenesService`, `ScreenOrientationChanger` and `TabletDetector`, all made on first use.
void InstallScenes(engine::Container& container, engine::Engine& engine);

} // namespace mibble::services::scenes
