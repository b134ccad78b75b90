/*
 * Binds the analytics objects in the container, with factories that resolve what they depend on.
 * The service's factory also resolves corvel::Kestrel, which is not bound here, so it must be
 * bound before the service is resolved.
 */
#include "analytics/service/AnalyticsInstaller.h"

namespace mibble::analytics {

void InstallAnalytics(engine::Container& container, AnalyticsKeys keys, engine::PreferenceStore& store, engine::IClock& clock)
{
    // The store and clock are captured by reference and must outlive the container's use of them.
    container.BindSingle<Analytics>([&store, &clock](engine::Container&) { return new Analytics(Storage(store), clock); });
    // Both SDK interfaces are bound to back ends that send nothing.
    container.BindSingle<NullAttributionSdk, IAttributionSdk>([](engine::Container&) { return new NullAttributionSdk(); });
    container.BindSingle<NullHostedAnalyticsSdk, IHostedAnalyticsSdk>([](engine::Container&) { return new NullHostedAnalyticsSdk(); });
    // The factory owns the keys, because the parameter ends with this call.
    container.BindSingle<AnalyticsService, IAnalyticsService>([keys = std::move(keys), &store](engine::Container& c) {
        return new AnalyticsService(keys, c.Resolve<Analytics>({}, "AnalyticsService"), c.Resolve<corvel::Kestrel>({}, "AnalyticsService"),
                                    {c.Resolve<IAttributionSdk>({}, "AnalyticsService"), c.Resolve<IHostedAnalyticsSdk>({}, "AnalyticsService")},
                                    store);
    });
}

} // namespace mibble::analytics
