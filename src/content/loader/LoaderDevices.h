// What the file loaders reach the outside through, and where the cache lives.
#pragma once
#include <filesystem>

namespace mibble::engine {
class HttpClient;
class IAudio;
class IDisplay;
class IFileSystem;
class IImageCodec;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::content {

struct LoaderDevices {
    engine::HttpClient& http;
    engine::IFileSystem& files;
    engine::PreferenceStore& preferences;
    engine::IImageCodec& codec;
    engine::IAudio& audio;
    // Null where nothing is drawn: pictures then keep their size only.
    engine::IDisplay* display;
    // The app's persistent data folder; the cache is its "Assets" folder.
    std::filesystem::path dataFolder;
};

} // namespace mibble::content
