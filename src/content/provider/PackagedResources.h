// The level resources packaged with the app (Resources/<Folder>/<levelId>/<name>.<ext>) and the pack's glyph and
// shape data the games build on.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/assets/Pictures.h"

namespace mibble::engine {
class IAudio;
class IFileSystem;
} // namespace mibble::engine

namespace mibble::content {

class PackagedResources {
public:
    PackagedResources(engine::IFileSystem& files, engine::IImageCodec& codec, engine::IAudio& audio, engine::IDisplay* display,
                      std::filesystem::path pack);

    // `path` is relative to Resources and has no extension. Missing gives null or empty; broken throws.
    engine::SpriteRef Picture(const std::string& path);
    SoundRef Sound(const std::string& path);
    std::filesystem::path Video(const std::string& path);
    bool HasPicture(const std::string& path);
    bool HasSound(const std::string& path);

    // Null when the pack has none.
    engine::json::Value Strokes(const std::string& glyph);
    engine::json::Value Figure(const std::string& shape);

private:
    engine::IFileSystem& _files;
    engine::IAudio& _audio;
    std::filesystem::path _pack;
    engine::Pictures _pictures;
};

} // namespace mibble::content
