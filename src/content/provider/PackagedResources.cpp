/*
 * Reads a level's pictures, sounds, videos and JSON data out of the pack directory. Each read
 * checks that its file exists first, so a missing file gives null or an empty value, while a
 * broken one throws from its decoder or parser. Sounds are normally decoded on the spot. When
 * DecodeAhead has run and a Reading object has pointed `_decoded` at its result, Sound takes the
 * finished buffer instead. Picture goes through `_pictures` in both cases.
 */
#include "content/provider/PackagedResources.h"

#include "engine/core/SideBySide.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Files.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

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
    // Keys in the decoded map are extensionless paths, the same form as `path`. Each call wraps
    // the shared buffer in a new SoundClip, so callers get separate clips over the same samples. A
    // sound not in the map falls through to the file.
    if (_decoded)
        if (auto found = _decoded->sounds.find(path); found != _decoded->sounds.end())
            return std::make_shared<engine::SoundClip>(found->second);
    if (!_files.Exists(file))
        return nullptr;
    return std::make_shared<engine::SoundClip>(_audio.Decode(_files.Read(file), path));
}

engine::Task<PackagedResources::Decoded> PackagedResources::DecodeAhead(std::string folder)
{
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    auto bytes = std::make_shared<std::vector<std::vector<std::uint8_t>>>();
    auto files = _files.List(_pack / "Resources" / folder);
    // Sorting makes the order of both lists, and so which failure is reported first, independent
    // of how the directory was listed.
    std::ranges::sort(files);
    for (auto& file : files) {
        // With folder "Letters/A/" and file "MenuIcon.png" this gives "Letters/A/MenuIcon".
        // Without the closing slash it would give "Letters/AMenuIcon", a key that Sound would
        // never look up.
        std::string path = folder + file.stem().string();
        if (file.extension() == ".png") {
            pictures.push_back(path);
        } else if (file.extension() == kSoundExtension) {
            sounds.push_back(path);
            bytes->push_back(_files.Read(file));
        }
    }
    // Started first, so the sounds decode while the pictures do.
    auto decodingSounds = engine::OffFrame<std::vector<std::shared_ptr<engine::SoundBuffer>>>([audio = &_audio, sounds, bytes] {
        // Sized up front so that each index writes its own slot and no lock is needed. Failures
        // are collected by index and the first one is rethrown.
        std::vector<std::shared_ptr<engine::SoundBuffer>> decoded(sounds.size());
        auto failures = engine::SideBySide(sounds.size(), [&](std::size_t i) { decoded[i] = audio->Decode((*bytes)[i], sounds[i]); });
        for (auto& failure : failures)
            if (failure)
                std::rethrow_exception(failure);
        return decoded;
    });
    Decoded decoded;
    decoded.pictures = co_await _pictures.LoadAhead(std::move(pictures), 100, {0.5f, 0.5f});
    auto buffers = co_await decodingSounds;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        decoded.sounds.emplace(sounds[i], std::move(buffers[i]));
    co_return decoded;
}

std::filesystem::path PackagedResources::Video(const std::string& path)
{
    auto file = _pack / "Resources" / (path + kVideoExtension);
    // Hands back the location rather than the contents; an empty path means there is no video.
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
    // The whole figures file is parsed on each call. Its "figures" entry has to be an object keyed
    // by shape name; anything else counts as having no such shape.
    auto figures = engine::json::Parse(_files.ReadText(file));
    auto list = figures.find("figures");
    if (list == figures.end() || !list->is_object() || !list->contains(shape))
        return {};
    return (*list)[shape];
}

} // namespace mibble::content
