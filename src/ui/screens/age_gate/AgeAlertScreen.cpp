/*
 * Adds tracking, saving and signalling to the base gate by wrapping three of its hooks. Start and
 * teardown report to analytics and then hand over to the base. A passed year is saved and
 * announced before the base completes the result and dequeues the gate.
 */
#include "ui/screens/age_gate/AgeAlertScreen.h"

#include "analytics/service/IAnalyticsService.h"
#include "services/bootstrap/IBootstrapService.h"
#include "services/saving/ISavingService.h"

namespace mibble::ui::age_gate {

AgeAlertScreen::AgeAlertScreen(engine::TweenRunner& tweens, LocalNow localNow, const engine::IDisplay* display, Threshold threshold,
                               services::saving::ISavingService& savingService, analytics::IAnalyticsService& analyticsService,
                               engine::SignalBus& signalBus)
    : BaseAgeAlert(tweens, std::move(localNow), display, threshold), _savingService(savingService), _analyticsService(analyticsService), _signalBus(signalBus)
{
}

void AgeAlertScreen::Start()
{
    _analyticsService.TrackEvent("age_modal", "screen_showed", std::nullopt, std::nullopt);
    BaseAgeAlert::Start();
}

void AgeAlertScreen::OnDestroy()
{
    // False when the gate is closed without a pass, because ValidInput turns true only once a
    // typed year reaches the threshold.
    _analyticsService.TrackEvent("age_modal", "close", corvel::Params{{"is_age_valid", ValidInput()}}, std::nullopt);
    BaseAgeAlert::OnDestroy();
}

void AgeAlertScreen::HandlePassValidation()
{
    _savingService.GetPackage<bool>(AGE_IS_VALID, false).Item = true;
    _signalBus.Fire(services::bootstrap::UserAgeApplySignal{ReadUserAge()});
    BaseAgeAlert::HandlePassValidation();
}

} // namespace mibble::ui::age_gate
