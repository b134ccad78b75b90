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
        texture = _display ? _display->CreateTexture(image) : std::make_shared<SizeOnly>(Size{image.width, image.height});
        _textures[file.string()] = texture;
    }
    return MakeSprite(texture, path, pixelsPerUnit, pivot);
}

} // namespace mibble::engine
