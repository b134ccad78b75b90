/*
 * Loads the record of packaged content from its JSON file.
 */
#include "services/configs/DefaultAssetsConfig.h"

#include "engine/json/Record.h"
#include "engine/ports/Files.h"

#include <fmt/format.h>

namespace mibble::services::configs {

MIBBLE_RECORD(DefaultAssetsConfig, defaultAssets, assetKey)

DefaultAssetsConfig DefaultAssetsConfig::Load(engine::IFileSystem& files, const std::filesystem::path& pack)
{
    auto path = pack / "config" / "default_assets.json";
    DefaultAssetsConfig config;
    try {
        // Reading, parsing and filling share one try, so a failure in each of them carries the
        // file's path; config is returned only when all three succeed.
        engine::json::Read(engine::json::Parse(files.ReadText(path)), config);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    return config;
}

} // namespace mibble::services::configs
