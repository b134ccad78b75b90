#include "content/provider/PackagedResources.h"

#include "engine/ports/Audio.h"
#include "engine/ports/Files.h"

namespace mibble::content {

namespace {
constexpr const char* kSoundExtension = ".ogg";
constexpr const char* kVideoExtension = ".mp4";
} // namespace

PackagedResources::PackagedResources(engine::IFileSystem& files, engine::IImageCodec& codec, engine::IAudio& audio,
                                     engine::IDisplay* display, std::filesystem::path pack)
    : _files(files), _audio(audio), _pack(std::move(pack)), _pictures(files, codec, display, _pack / "Resources")
{
}

bool PackagedResources::HasPicture(const std::string& path) { return _pictures.Exists(path); }

engine::SpriteRef PackagedResources::Picture(const std::string& path)
{
    return HasPicture(path) ? _pictures.Load(path) : nullptr;
}

bool PackagedResources::HasSound(const std::string& path) { return _files.Exists(_pack / "Resources" / (path + kSoundExtension)); }

SoundRef PackagedResources::Sound(const std::string& path)
{
    auto file = _pack / "Resources" / (path + kSoundExtension);
    if (!_files.Exists(file))
        return nullptr;
    return std::make_shared<engine::SoundClip>(_audio.Decode(_files.Read(file), path));
}

std::filesystem::path PackagedResources::Video(const std::string& path)
{
    auto file = _pack / "Resources" / (path + kVideoExtension);
    return _files.Exists(file) ? file : std::filesystem::path();
}

engine::json::Value PackagedResources::Strokes(const std::string& glyph)
{
    auto file = _pack / "strokes" / (glyph + ".json");
    return _files.Exists(file) ? engine::json::Parse(_files.ReadText(file)) : engine::json::Value();
}

engine::json::Value PackagedResources::Figure(const std::string& shape)
{
    auto file = _pack / "figures" / "figures.json";
    if (!_files.Exists(file))
        return {};
    auto figures = engine::json::Parse(_files.ReadText(file));
    auto list = figures.find("figures");
    if (list == figures.end() || !list->is_object() || !list->contains(shape))
        return {};
    return (*list)[shape];
}

} // namespace mibble::content
