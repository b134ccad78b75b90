#include "engine/assets/Pictures.h"

#include "engine/core/SideBySide.h"
#include "engine/ports/Files.h"
#include "engine/ports/Images.h"
#include "engine/tasks/Waits.h"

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
// Half the size, each pixel the average of four, weighted by their cover so that edges keep their colour.
Image HalfSize(const Image& image)
{
    Image out{image.width / 2, image.height / 2, {}};
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    const std::size_t stride = std::size_t(image.width) * 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* a = &image.pixels[std::size_t(y) * 2 * stride + std::size_t(x) * 8];
            const std::uint8_t* quad[4] = {a, a + 4, a + stride, a + stride + 4};
            unsigned cover = 0, colour[3] = {0, 0, 0};
            for (const std::uint8_t* p : quad) {
                cover += p[3];
                for (int c = 0; c < 3; ++c)
                    colour[c] += unsigned(p[c]) * p[3];
            }
            std::uint8_t* o = &out.pixels[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = std::uint8_t(cover ? (colour[c] + cover / 2) / cover : 0);
            o[3] = std::uint8_t((cover + 2) / 4);
        }
    return out;
}

} // namespace

// A picture as it goes to the display: halved where the screen never shows it whole.
struct Pictures::Decoded {
    Image image;
    Size whole;
    bool reduced;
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

Pictures::Decoded Pictures::Decode(IImageCodec& codec, const IDisplay* display, std::span<const std::uint8_t> bytes)
{
    Image image = codec.Decode(bytes);
    Size whole{image.width, image.height};
    if (display && display->PictureScale() <= 0.5f && image.width >= 64 && image.height >= 64)
        return {HalfSize(image), whole, true};
    return {std::move(image), whole, false};
}

std::shared_ptr<ITexture> Pictures::Hold(const std::filesystem::path& file, Decoded decoded)
{
    std::shared_ptr<ITexture> texture;
    if (!_display)
        texture = std::make_shared<SizeOnly>(decoded.whole);
    else if (decoded.reduced)
        texture = _display->CreateReducedTexture(decoded.image, decoded.whole);
    else
        texture = _display->CreateTexture(decoded.image);
    _textures[file.string()] = texture;
    return texture;
}

SpriteRef Pictures::Load(const std::string& path, float pixelsPerUnit, glm::vec2 pivot)
{
    auto file = Resolve(path);
    std::shared_ptr<ITexture> texture = _textures[file.string()].lock();
    if (!texture)
        texture = Hold(file, Decode(_codec, _display, _files.Read(file)));
    return MakeSprite(texture, path, pixelsPerUnit, pivot);
}

Task<SpriteRef> Pictures::LoadSoon(std::string path, float pixelsPerUnit, glm::vec2 pivot)
{
    auto file = Resolve(path);
    if (_textures[file.string()].expired()) {
        // Read here, since the file port is the frame thread's; only the decoding goes away.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(_files.Read(file));
        auto decoded = co_await OffFrame<std::shared_ptr<Decoded>>(
            [codec = &_codec, display = _display, bytes] { return std::make_shared<Decoded>(Decode(*codec, display, *bytes)); });
        // Another load may have brought it in meanwhile.
        if (_textures[file.string()].expired())
            co_return MakeSprite(Hold(file, std::move(*decoded)), path, pixelsPerUnit, pivot);
    }
    co_return Load(path, pixelsPerUnit, pivot);
}

std::vector<std::filesystem::path> Pictures::Missing(const std::vector<std::string>& paths, std::vector<std::vector<std::uint8_t>>& bytes)
{
    // Files are read here, in order; only the decoding goes to other threads, and the display is only touched here.
    std::vector<std::filesystem::path> missing;
    std::set<std::string> seen;
    for (auto& path : paths) {
        auto file = Resolve(path);
        if (_textures[file.string()].expired() && seen.insert(file.string()).second) {
            bytes.push_back(_files.Read(file));
            missing.push_back(file);
        }
    }
    return missing;
}

std::vector<SpriteRef> Pictures::LoadAll(const std::vector<std::string>& paths, float pixelsPerUnit, glm::vec2 pivot)
{
    std::vector<std::vector<std::uint8_t>> bytes;
    auto missing = Missing(paths, bytes);
    std::vector<Decoded> decoded(missing.size());
    auto failures = SideBySide(missing.size(), [&](std::size_t i) { decoded[i] = Decode(_codec, _display, std::exchange(bytes[i], {})); });
    std::vector<std::shared_ptr<ITexture>> held;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        held.push_back(Hold(missing[i], std::move(decoded[i])));
    }
    std::vector<SpriteRef> sprites;
    for (auto& path : paths)
        sprites.push_back(Load(path, pixelsPerUnit, pivot));
    return sprites;
}

Task<std::vector<SpriteRef>> Pictures::LoadAhead(std::vector<std::string> paths, float pixelsPerUnit, glm::vec2 pivot)
{
    auto bytes = std::make_shared<std::vector<std::vector<std::uint8_t>>>();
    auto missing = Missing(paths, *bytes);
    auto decoded = co_await OffFrame<std::shared_ptr<std::vector<Decoded>>>([codec = &_codec, display = _display, bytes] {
        auto pictures = std::make_shared<std::vector<Decoded>>();
        for (auto& picture : *bytes)
            pictures->push_back(Decode(*codec, display, std::exchange(picture, {})));
        return pictures;
    });
    std::vector<SpriteRef> held;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Loaded meanwhile by someone who could not wait.
        if (!_textures[missing[i].string()].expired())
            continue;
        held.push_back(MakeSprite(Hold(missing[i], std::move((*decoded)[i])), missing[i].string(), pixelsPerUnit, pivot));
        if (i + 1 < missing.size())
            co_await NextFrame();
    }
    std::vector<SpriteRef> sprites;
    for (auto& path : paths)
        sprites.push_back(Load(path, pixelsPerUnit, pivot));
    co_return sprites;
}

} // namespace mibble::engine
