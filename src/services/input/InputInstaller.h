// Binds the touch and mouse providers and the input service into the project container.
#pragma once

namespace mibble::engine {
class Container;
class Engine;
} // namespace mibble::engine

namespace mibble::services::input {

// Resolves all three at once, so pointer events are gathered from the first frame.
void InstallInputService(engine::Container& container, engine::Engine& engine);

} // namespace mibble::services::input
