/*
 * Initializes the collector before registering, so nothing Analytics forwards here arrives
 * earlier.
 */
#include "analytics/modules/KestrelAnalyticsModule.h"

namespace mibble::analytics {

void KestrelAnalyticsModule::Initialize(Analytics& analytics)
{
    _kestrel.Initialize();
    analytics.RegisterAnalyticsModule(*this);
}

} // namespace mibble::analytics
