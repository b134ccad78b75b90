/*
 * Makes two canvas-filling areas and installs a navigator on each: a stack with the loading screen
 * and its wrapper, and a queue for alerts. The system area has to be made first, so that alerts
 * are drawn over it.
 */
#include "ui/screens/RootNavigatorsInstaller.h"

#include "ui/screens/ScreenParts.h"
#include "ui/screens/age_gate/AgeAlertTemplate.h"
#include "ui/screens/loading/LoadScreenTemplate.h"
#include "ui/screens/loading/LoadScreenWrapper.h"
#include "ui/screens/modals/LoaderAlertTemplate.h"
#include "ui/screens/wrapper/WrapperTemplate.h"

#include "navigation/installers/NavigatorInstallers.h"

#include "engine/ui/RectTransform.h"

namespace mibble::ui {

void InstallRootNavigators(engine::Container& container, engine::Node& canvas, std::vector<navigation::ScreenTemplate> alerts)
{
    navigation::InstallStackNavigator(container, navigation::kSystemStackNavigator, AddFill(canvas, "SystemStack").GetNode(),
                                      {LoadScreenTemplate(), WrapperTemplate<LoadScreenWrapper>()});
    // The list is this function's own copy, so it can be added to here and moved into the queue
    // below.
    alerts.push_back(LoaderAlertTemplate());
    // Ready for a parent-only action to enqueue; start-up does not ask for it.
    alerts.push_back(age_gate::AgeAlertTemplate());
    navigation::InstallQueueNavigator(container, navigation::kRootAlertsNavigator, AddFill(canvas, "RootAlerts").GetNode(),
                                      std::move(alerts));
}

} // namespace mibble::ui
