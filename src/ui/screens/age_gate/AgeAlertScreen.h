// The app's age gate: the base gate with analytics, the saved "AGE_IS_VALID" flag and the age signal.
#pragma once
#include "ui/screens/age_gate/BaseAgeAlert.h"

namespace mibble::analytics {
class IAnalyticsService;
}
namespace mibble::services::saving {
class ISavingService;
}

namespace mibble::ui::age_gate {

class AgeAlertScreen : public BaseAgeAlert {
public:
    static constexpr const char* AGE_IS_VALID = "AGE_IS_VALID";

    AgeAlertScreen(engine::TweenRunner& tweens, LocalNow localNow, const engine::IDisplay* display, Threshold threshold,
                   services::saving::ISavingService& savingService, analytics::IAnalyticsService& analyticsService, engine::SignalBus& signalBus);

protected:
    void Start() override;
    void OnDestroy() override;
    void HandlePassValidation() override;

private:
    services::saving::ISavingService& _savingService;
    analytics::IAnalyticsService& _analyticsService;
    engine::SignalBus& _signalBus;
};

} // namespace mibble::ui::age_gate
