/*
 * Binds the provider together with its interface, through a factory that resolves remote
 * configuration when it runs; building the provider reads no configuration, which is left to
 * Bootstrap.
 */
#include "content/order/ContentOrderInstaller.h"

#include "content/order/GameContentOrderProvider.h"
#include "engine/di/Container.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::content {

void InstallContentOrder(engine::Container& container)
{
    container.BindSingle<GameContentOrderProvider, IGameContentOrderProvider>([](engine::Container& c) {
        return new GameContentOrderProvider(c.Resolve<services::remote_config::IRemoteConfigService>({}, "GameContentOrderProvider"));
    });
}

} // namespace mibble::content
