// An address in the packaged-asset catalogue. The picture kind may only name pictures; both compare by their key.
#pragma once
#include <string>

namespace mibble::content::assets {

struct AssetReference {
    std::string key;
    const std::string& Text() const { return key; }
    bool operator==(const AssetReference&) const = default;
};

struct PictureReference : AssetReference {};

} // namespace mibble::content::assets
