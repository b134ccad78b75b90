// Fonts through SDL_ttf: each size is its own opened face, rendered antialiased.
#pragma once
#include "engine/ports/Fonts.h"

#include <memory>

namespace mibble::platform {

class SdlFonts final : public engine::IFonts {
public:
    SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    std::shared_ptr<engine::IFont> Open(const std::string& path, int pixelSize) override;

private:
    // The library stays up while any face opened through it lives.
    std::shared_ptr<void> _library;
};

} // namespace mibble::platform
