// Picture decoding and PNG writing through SDL_image.
#pragma once
#include "engine/ports/Images.h"

namespace mibble::platform {

class SdlImageCodec final : public engine::IImageCodec {
public:
    SdlImageCodec();
    engine::Image Decode(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> EncodePng(const engine::Image& image) override;

private:
    // The thread that made the codec; others are helpers that decode and end.
    unsigned long _home;
};

} // namespace mibble::platform
