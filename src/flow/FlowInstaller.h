// Binds the application flow and its states; the flow starts when the project container initialises it.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::flow {

void InstallGameStateMachine(engine::Container& container);

} // namespace mibble::flow
