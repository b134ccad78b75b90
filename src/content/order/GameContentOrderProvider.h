// Reads the level list and the level-content list once, after remote configuration is ready.
#pragma once
#include "content/order/IGameContentOrderProvider.h"

namespace mibble::services::remote_config {
// A declaration is enough here because the class only keeps a reference to the service.
class IRemoteConfigService;
}

namespace mibble::content {

class GameContentOrderProvider final : public IGameContentOrderProvider {
public:
    // The same key as AssetProvider::MiniGameLevelDataSet, which reads its own copy of the list,
    // so a renamed key has to change in both places.
    static constexpr const char* GameLevelData = "miniGameLevelDataSet";
    static constexpr const char* GameLevelContent = "miniGameLevelContentSet";

    explicit GameContentOrderProvider(services::remote_config::IRemoteConfigService& remoteConfigService);

    // Gives the member itself, not a copy: it is empty until the list is filled, and a caller that
    // keeps the reference sees later changes.
    const std::vector<MiniGameLevelData>& LevelsDataSet() const override { return _levelDataMap; }
    const std::vector<std::string>& GetLevelsId(Game game) const override;
    const std::vector<std::string>& GetLevelContentMap(Game game) const override;
    const std::vector<MiniGameLevelData>& GetLevelsAssetsMap() const override { return _levelAssetsMap; }
    void Bootstrap() override;

private:
    services::remote_config::IRemoteConfigService& _remoteConfigService;
    std::vector<MiniGameLevelData> _levelDataMap;
    std::vector<MiniGameLevelData> _levelAssetsMap;
};

} // namespace mibble::content
