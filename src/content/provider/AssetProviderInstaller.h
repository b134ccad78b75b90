// Binds the asset provider, the content loader and the packaged resources into the project container.
#pragma once
#include <filesystem>

namespace mibble::engine {
class Container;
class HttpClient;
class IAudio;
class IDisplay;
class IFileSystem;
class IImageCodec;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::content {

struct AssetSources {
    engine::IFileSystem& files;
    engine::IImageCodec& codec;
    engine::IAudio& audio;
    engine::IDisplay* display;
    engine::HttpClient& http;
    engine::PreferenceStore& preferences;
    std::filesystem::path pack;
    std::filesystem::path dataFolder;
};

// Needs `IRemoteConfigService` and `DefaultAssetsConfig` bound. The provider is made when the container
// initialises, and stops its queue when the container is disposed.
void InstallAssetProvider(engine::Container& container, AssetSources sources);

} // namespace mibble::content
