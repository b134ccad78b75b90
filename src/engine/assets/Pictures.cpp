#include "engine/assets/Pictures.h"

#include "engine/assets/Resample.h"
#include "engine/core/SideBySide.h"
#include "engine/ports/Files.h"
#include "engine/ports/Images.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>
#include <utility>

namespace mibble::engine {

namespace {
// Stands in for a texture where nothing is drawn, so sizes still read right.
class SizeOnly final : public ITexture {
public:
    explicit SizeOnly(Size size) : _size(size) {}
    Size PixelSize() const override { return _size; }

private:
    Size _size;
};
} // namespace

// A picture as it goes to the display: halved where the screen never shows it whole, shrunk where it is only drawn
// small, and narrowed to a column where its rows are each of one colour.
struct Pictures::Decoded {
    Image image;
    Size whole;
    bool reduced;
    bool fitted = false;
};

// What the screen shows of a picture: whether it halves pictures, and the most pixels it draws a fitted one over.
struct Pictures::Sizing {
    bool display;
    bool halve;
    glm::vec2 most;
};

Pictures::Pictures(IFileSystem& files, IImageCodec& codec, IDisplay* display, std::filesystem::path root)
    : _files(files), _codec(codec), _display(display), _root(std::move(root))
{
}

std::filesystem::path Pictures::Resolve(const std::string& path) const
{
    std::filesystem::path p = _root / path;
    if (!p.has_extension())
        p += ".png";
    return p;
}

bool Pictures::Exists(const std::string& path) { return _files.Exists(Resolve(path)); }

Pictures::Sizing Pictures::SizingFor(glm::vec2 fit) const
{
    Sizing sizing{_display != nullptr, _display && _display->PictureScale() <= 0.5f, {}};
    // Pictures are drawn at twice their laid-out size, and a screen keeps the share of that it can show: a fitted
    // one keeps the same share of its place, so it is as sharp as every other picture on any screen.
    if (_display && fit.x > 0 && fit.y > 0)
        sizing.most = fit * (2 * _display->PictureScale());
    return sizing;
}

Pictures::Decoded Pictures::Decode(IImageCodec& codec, const Sizing& sizing, std::span<const std::uint8_t> bytes)
{
    Image image = codec.Decode(bytes);
    Size whole{image.width, image.height};
    if (sizing.display && image.width > 2 && RowsOfOneColour(image)) {
        image = TwoColumns(image);
        if (sizing.halve && whole.height >= 64)
            image = HalfSize(image);
        return {std::move(image), whole, true};
    }
    bool halve = sizing.halve && whole.width >= 64 && whole.height >= 64;
    if (sizing.most.x > 0) {
        float scale = std::min(sizing.most.x / float(whole.width), sizing.most.y / float(whole.height));
        Size shrunk{std::max(1, int(std::ceil(float(whole.width) * scale))), std::max(1, int(std::ceil(float(whole.height) * scale)))};
        Size kept = halve ? Size{whole.width / 2, whole.height / 2} : whole;
        if (shrunk.width < kept.width && shrunk.height < kept.height)
            return {Shrink(image, shrunk), whole, true, true};
    }
    if (halve)
        return {HalfSize(image), whole, true};
    return {std::move(image), whole, false};
}

std::shared_ptr<ITexture> Pictures::Hold(const std::filesystem::path& file, const std::string& key, Decoded decoded)
{
    // A place the picture fits whole holds the whole picture, shared with everyone else who loads it.
    const std::string whole = file.string();
    if (!decoded.fitted)
        if (auto held = _textures[whole].lock()) {
            _textures[key] = held;
            return held;
        }
    std::shared_ptr<ITexture> texture;
    if (!_display)
        texture = std::make_shared<SizeOnly>(decoded.whole);
    else if (decoded.reduced)
        texture = _display->CreateReducedTexture(decoded.image, decoded.whole);
    else
        texture = _display->CreateTexture(decoded.image);
    _textures[key] = texture;
    if (!decoded.fitted)
        _textures[whole] = texture;
    return texture;
}

namespace {
// A fitted picture is held apart from the whole one: the game may want it large while a tile shows it small.
std::string Key(const std::filesystem::path& file, glm::vec2 fit)
{
    return fit.x > 0 && fit.y > 0 ? fmt::format("{} {}x{}", file.string(), fit.x, fit.y) : file.string();
}
} // namespace

SpriteRef Pictures::LoadFitted(const std::string& path, glm::vec2 fit, float pixelsPerUnit, glm::vec2 pivot)
{
    auto file = Resolve(path);
    auto key = Key(file, fit);
    std::shared_ptr<ITexture> texture = _textures[key].lock();
    if (!texture)
        texture = Hold(file, key, Decode(_codec, SizingFor(fit), _files.Read(file)));
    return MakeSprite(texture, path, pixelsPerUnit, pivot);
}

SpriteRef Pictures::Load(const std::string& path, float pixelsPerUnit, glm::vec2 pivot) { return LoadFitted(path, {}, pixelsPerUnit, pivot); }

std::vector<Pictures::Wanted> Pictures::Missing(const std::vector<std::string>& paths, glm::vec2 fit,
                                                std::vector<std::vector<std::uint8_t>>& bytes)
{
    // Files are read here, in order; only the decoding goes to other threads, and the display is only touched here.
    std::vector<Wanted> missing;
    std::set<std::string> seen;
    for (auto& path : paths) {
        auto file = Resolve(path);
        auto key = Key(file, fit);
        if (_textures[key].expired() && seen.insert(key).second) {
            bytes.push_back(_files.Read(file));
            missing.push_back({file, key});
        }
    }
    return missing;
}

std::vector<SpriteRef> Pictures::LoadAll(const std::vector<std::string>& paths, float pixelsPerUnit, glm::vec2 pivot)
{
    std::vector<std::vector<std::uint8_t>> bytes;
    auto missing = Missing(paths, {}, bytes);
    auto sizing = SizingFor({});
    std::vector<Decoded> decoded(missing.size());
    auto failures = SideBySide(missing.size(), [&](std::size_t i) { decoded[i] = Decode(_codec, sizing, std::exchange(bytes[i], {})); });
    std::vector<std::shared_ptr<ITexture>> held;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        held.push_back(Hold(missing[i].file, missing[i].key, std::move(decoded[i])));
    }
    std::vector<SpriteRef> sprites;
    for (auto& path : paths)
        sprites.push_back(Load(path, pixelsPerUnit, pivot));
    return sprites;
}

Task<std::vector<SpriteRef>> Pictures::LoadAhead(std::vector<std::string> paths, float pixelsPerUnit, glm::vec2 pivot, glm::vec2 fit)
{
    auto bytes = std::make_shared<std::vector<std::vector<std::uint8_t>>>();
    auto missing = Missing(paths, fit, *bytes);
    auto decoded = co_await OffFrame<std::shared_ptr<std::vector<Decoded>>>([codec = &_codec, sizing = SizingFor(fit), bytes] {
        auto pictures = std::make_shared<std::vector<Decoded>>();
        for (auto& picture : *bytes)
            pictures->push_back(Decode(*codec, sizing, std::exchange(picture, {})));
        return pictures;
    });
    std::vector<SpriteRef> held;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Loaded meanwhile by someone who could not wait.
        if (!_textures[missing[i].key].expired())
            continue;
        held.push_back(MakeSprite(Hold(missing[i].file, missing[i].key, std::move((*decoded)[i])), missing[i].file.string(), pixelsPerUnit, pivot));
        if (i + 1 < missing.size())
            co_await NextFrame();
    }
    std::vector<SpriteRef> sprites;
    for (auto& path : paths)
        sprites.push_back(LoadFitted(path, fit, pixelsPerUnit, pivot));
    co_return sprites;
}

} // namespace mibble::engine
