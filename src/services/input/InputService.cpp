/*
 * Sets one raising handler per pointer kind in each provider, replacing those set before, so all
 * providers feed the same listeners.
 */
#include "services/input/InputService.h"

namespace mibble::services::input {

InputService::InputService(std::vector<std::reference_wrapper<IInputEventsProvider>> providers)
{
    for (IInputEventsProvider& provider : providers) {
        provider.SetPointerDownEventHandler(Raise<Kind::Down>());
        provider.SetPointerMoveEventHandler(Raise<Kind::Move>());
        provider.SetPointerUpEventHandler(Raise<Kind::Up>());
    }
}

} // namespace mibble::services::input
