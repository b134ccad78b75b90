/*
 * Binds a single ScreenCatalogue that registers the loading screen's builder as it is made, then
 * resolves it at once, so the caller can go on to register more screens in it.
 */
#include "ui/screens/wrapper/ScreenCatalogueInstaller.h"

#include "ui/screens/loading/LoadScreenTemplate.h"
#include "ui/screens/loading/LoadScreenWrapper.h"
#include "ui/screens/wrapper/ScreenCatalogue.h"

#include "engine/di/Container.h"

namespace mibble::ui {

ScreenCatalogue& InstallScreenCatalogue(engine::Container& container)
{
    container.BindSingle<ScreenCatalogue>([](engine::Container&) {
        auto* catalogue = new ScreenCatalogue();
        catalogue->Register(LoadScreenWrapper::kReference, BuildLoadScreen);
        return catalogue;
    });
    return container.Resolve<ScreenCatalogue>({}, "screen catalogue installer");
}

} // namespace mibble::ui
