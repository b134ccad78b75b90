// Binds the analytics fan-out and service. The attribution and hosted-analytics services are not connected in
// this build: their back ends send nothing and answer at once.
#pragma once
#include "analytics/service/AnalyticsService.h"
#include "engine/di/Container.h"

namespace mibble::analytics {

// Needs the SDK bound first (corvel::InstallCorvel).
void InstallAnalytics(engine::Container& container, AnalyticsKeys keys, engine::PreferenceStore& store, engine::IClock& clock);

} // namespace mibble::analytics
