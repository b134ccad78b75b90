// Pictures from files, decoded once and kept on the GPU while anyone holds them.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
    // The same for several pictures, those not yet held decoded side by side: a screen's backdrop is most of its
    // start. Throws for the first that is missing or broken.
    std::vector<SpriteRef> LoadAll(const std::vector<std::string>& paths, float pixelsPerUnit, glm::vec2 pivot);
    // Several, decoded on a helper thread while frames go on, then made ready to draw one a frame: for pictures
    // wanted a little later, such as the next stage's or a tile's that scrolls into view. The caller holds what it
    // returns until they are laid. Pictures only ever drawn within `fit` (laid-out points, keeping their shape) keep
    // no more pixels than the largest screen shows there; their sprites are as big as the whole picture's.
    Task<std::vector<SpriteRef>> LoadAhead(std::vector<std::string> paths, float pixelsPerUnit, glm::vec2 pivot, glm::vec2 fit = {});
    bool Exists(const std::string& path);
    const std::filesystem::path& Root() const { return _root; }

private:
    struct Decoded;
    struct Sizing;
    struct Wanted {
        std::filesystem::path file;
        std::string key;
    };
    std::filesystem::path Resolve(const std::string& path) const;
    Sizing SizingFor(glm::vec2 fit) const;
    static Decoded Decode(IImageCodec& codec, const Sizing& sizing, std::span<const std::uint8_t> bytes);
    // The files of `paths` not yet held at `fit`, each once, and their bytes.
    std::vector<Wanted> Missing(const std::vector<std::string>& paths, glm::vec2 fit, std::vector<std::vector<std::uint8_t>>& bytes);
    std::shared_ptr<ITexture> Hold(const std::filesystem::path& file, const std::string& key, Decoded decoded);
    SpriteRef LoadFitted(const std::string& path, glm::vec2 fit, float pixelsPerUnit, glm::vec2 pivot);

    IFileSystem& _files;
    IImageCodec& _codec;
    IDisplay* _display;
    std::filesystem::path _root;
    std::map<std::string, std::weak_ptr<ITexture>> _textures;
};

} // namespace mibble::engine
