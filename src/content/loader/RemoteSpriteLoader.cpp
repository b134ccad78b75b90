/*
 * Converts downloaded pictures to PNG and builds sprites from the cached files, holding on to
 * their textures until ReleaseSources is called.
 */
#include "content/loader/RemoteSpriteLoader.h"

#include "content/loader/CacheHash.h"
#include "engine/ports/Images.h"

#include <algorithm>

namespace mibble::content {

RemoteSpriteLoader::RemoteSpriteLoader(LoaderDevices& devices, int requestMaxTimeout)
    : RemoteFileLoader(devices, requestMaxTimeout, "Sprite", SpriteType)
    , _pictures(devices.files, devices.codec, devices.display, _savePath)
{
}

std::vector<std::uint8_t> RemoteSpriteLoader::ToStored(const std::vector<std::uint8_t>& body)
{
    // Decoding also checks the body, as an exception here makes LoadFromWeb try again. Encoding
    // anew makes the content fit the ".png" name whatever format was sent.
    return _devices.codec.EncodePng(_devices.codec.Decode(body));
}

engine::SpriteRef RemoteSpriteLoader::GetSprite(const std::string& hashKey, bool)
{
    if (!Cached(hashKey))
        return nullptr;
    // Must match the name CacheFile builds; the folder was given to _pictures in the constructor.
    auto sprite = _pictures.Load(GetHash(hashKey) + SpriteType);
    // A texture met again is not added twice, so repeated reads do not lengthen the list.
    if (std::find(_loadedTextures.begin(), _loadedTextures.end(), sprite->texture) == _loadedTextures.end())
        _loadedTextures.push_back(sprite->texture);
    return sprite;
}

} // namespace mibble::content
