// The level resources packaged with the app (Resources/<Folder>/<levelId>/<name>.<ext>) and the pack's glyph and
// shape data the games build on.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/assets/Pictures.h"
#include "engine/tasks/Task.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {
class IAudio;
class IFileSystem;
struct SoundBuffer;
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

    // A resource folder's pictures and sounds, decoded before they are read.
    struct Decoded {
        std::vector<engine::SpriteRef> pictures;
        std::map<std::string, std::shared_ptr<engine::SoundBuffer>> sounds;
    };
    // Decodes every picture and sound of `folder` (as given to the reads, ending in "/") on helper threads while
    // frames go on. Broken files throw.
    engine::Task<Decoded> DecodeAhead(std::string folder);
    // While one lasts, the reads take what was decoded ahead rather than decode it again.
    class Reading {
    public:
        Reading(PackagedResources& resources, const Decoded& decoded) : _resources(resources) { _resources._decoded = &decoded; }
        ~Reading() { _resources._decoded = nullptr; }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        PackagedResources& _resources;
    };

private:
    engine::IFileSystem& _files;
    engine::IAudio& _audio;
    std::filesystem::path _pack;
    engine::Pictures _pictures;
    const Decoded* _decoded = nullptr;
};

} // namespace mibble::content
