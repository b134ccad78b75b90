/*
 * A test asks the reachability query, records the answer and finishes without waiting on anything.
 */
#include "services/app_state/network/NetworkSystemStatusAdapter.h"

namespace mibble::services::app_state {

engine::Task<bool> NetworkSystemStatusAdapter::TestActualConnection(int)
{
    bool result = Reachable();
    TryUpdateStatus(result);
    co_return result;
}

} // namespace mibble::services::app_state
