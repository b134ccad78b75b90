// Reads stage lists from the remote configuration service.
#pragma once
#include "minigame/levels/IMiniGameStatesParser.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::minigame {

// Supplies the raw elements only; callers use the base's templates, which do the filtering.
class MiniGameStatesParser final : public IMiniGameStatesParser {
public:
    explicit MiniGameStatesParser(services::remote_config::IRemoteConfigService& remoteConfigService);

protected:
    std::vector<engine::json::Value> Elements(const std::string& parametersName) override;

private:
    // Must outlive the parser; it is read again for each list, so no value is cached here.
    services::remote_config::IRemoteConfigService& _remoteConfigService;
};

} // namespace mibble::minigame
