// Binds the scenes service, the orientation changer and the tablet detector; they need the engine, and a display
// for the tablet test.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::services::scenes {

void InstallScenes(engine::Container& container);

} // namespace mibble::services::scenes
