// Picture files: decoding to RGBA and writing PNG.
#pragma once
#include "engine/ports/Display.h"

#include <cstdint>
#include <span>
#include <vector>

namespace mibble::engine {

class IImageCodec {
public:
    virtual ~IImageCodec() = default;
    // PNG or JPEG to straight RGBA. Throws on a corrupt or truncated file.
    virtual Image Decode(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> EncodePng(const Image& image) = 0;
};

} // namespace mibble::engine
