// Pictures from files, decoded once and kept on the GPU while anyone holds them.
#pragma once
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace mibble::engine {

class IDisplay;
class IFileSystem;
class IImageCodec;

class Pictures {
public:
    Pictures(IFileSystem& files, IImageCodec& codec, IDisplay* display, std::filesystem::path root);

    // A sprite of the whole picture at `path` (relative to the root, ".png" added when missing). Throws when the file
    // is missing or broken. Without a display the sprite has the picture's size but no texture.
    SpriteRef Load(const std::string& path, float pixelsPerUnit = 100, glm::vec2 pivot = {0.5f, 0.5f});
    bool Exists(const std::string& path);
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path Resolve(const std::string& path) const;

    IFileSystem& _files;
    IImageCodec& _codec;
    IDisplay* _display;
    std::filesystem::path _root;
    std::map<std::string, std::weak_ptr<ITexture>> _textures;
};

} // namespace mibble::engine
