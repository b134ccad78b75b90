/*
 * Gives an empty instance id without waiting for anything.
 */
#include "analytics/sdk/HostedAnalyticsSdk.h"

namespace mibble::analytics {

engine::Task<std::string> NullHostedAnalyticsSdk::GetAppInstanceId() { co_return std::string(); }

} // namespace mibble::analytics
