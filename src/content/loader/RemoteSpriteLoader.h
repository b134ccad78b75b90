// Pictures from the content server, kept as PNG re-encoded from the decoded picture.
#pragma once
#include "content/loader/RemoteFileLoader.h"
#include "engine/assets/Pictures.h"

namespace mibble::content {

class RemoteSpriteLoader final : public RemoteFileLoader {
public:
    static constexpr const char* SpriteType = ".png";

    RemoteSpriteLoader(LoaderDevices& devices, int requestMaxTimeout);

    // Null when the file is not cached; throws when a cached file is gone or broken. `useCompression` is
    // accepted for the menu's sake: pictures stay as decoded here.
    engine::SpriteRef GetSprite(const std::string& hashKey, bool useCompression);
    // Drops the loader's hold on every picture read so far.
    void ReleaseSources() { _loadedTextures.clear(); }

protected:
    std::vector<std::uint8_t> ToStored(const std::vector<std::uint8_t>& body) override;

private:
    engine::Pictures _pictures;
    std::vector<std::shared_ptr<engine::ITexture>> _loadedTextures;
};

} // namespace mibble::content
