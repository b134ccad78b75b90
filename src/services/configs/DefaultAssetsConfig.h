// The content packaged with the app: its content keys and the content version they belong to, read from the
// pack's config/default_assets.json.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mibble::engine {
class IFileSystem;
}

namespace mibble::services::configs {

struct DefaultAssetsConfig {
    std::vector<std::string> defaultAssets;
    int assetKey = 0;

    // Throws std::runtime_error naming the file when it is missing or malformed.
    static DefaultAssetsConfig Load(engine::IFileSystem& files, const std::filesystem::path& pack);
};

} // namespace mibble::services::configs
