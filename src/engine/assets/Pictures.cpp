#include "engine/assets/Pictures.h"

#include "engine/ports/Files.h"
#include "engine/ports/Images.h"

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

SpriteRef Pictures::Load(const std::string& path, float pixelsPerUnit, glm::vec2 pivot)
{
    auto file = Resolve(path);
    std::shared_ptr<ITexture> texture = _textures[file.string()].lock();
    if (!texture) {
        Image image = _codec.Decode(_files.Read(file));
        if (!_display)
            texture = std::make_shared<SizeOnly>(Size{image.width, image.height});
        else if (_display->PictureScale() <= 0.5f && image.width >= 64 && image.height >= 64)
            texture = _display->CreateReducedTexture(HalfSize(image), {image.width, image.height});
        else
            texture = _display->CreateTexture(image);
        _textures[file.string()] = texture;
    }
    return MakeSprite(texture, path, pixelsPerUnit, pivot);
}

} // namespace mibble::engine
