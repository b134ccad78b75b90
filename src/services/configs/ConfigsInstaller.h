// Binds the configuration records into the project container, read from the pack and the settings file.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace mibble::engine {
class Container;
class IAudio;
class IFileSystem;
} // namespace mibble::engine

namespace mibble::services::configs {

struct ConfigSources {
    engine::IFileSystem& files;
    engine::IAudio& audio;
    std::filesystem::path pack;
    // The settings file's values, where the service keys are.
    std::map<std::string, std::string> settings;
};

// `AdsConfig`, `AnalyticsConfig`, `AudioConfig`, `AudioClipContainer` and `DefaultAssetsConfig`, each read on
// first use. The audio lists take their mixer from the `audio::SoundSystem` bound beside them.
void InstallConfigs(engine::Container& container, ConfigSources sources);

} // namespace mibble::services::configs
