#include "platform/text/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <string>

namespace mibble::platform {

using namespace engine;

namespace {

class SdlFont final : public IFont {
public:
    SdlFont(TTF_Font* font, int pixelSize, std::shared_ptr<void> library)
        : _library(std::move(library)), _font(font), _pixelSize(pixelSize)
    {
    }
    ~SdlFont() override { TTF_CloseFont(_font); }
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int PixelSize() const override { return _pixelSize; }
    int LineHeight() const override { return TTF_FontHeight(_font); }

    int Measure(std::string_view utf8) const override
    {
        if (utf8.empty())
            return 0;
        std::string text(utf8);
        int width = 0, height = 0;
        if (TTF_SizeUTF8(_font, text.c_str(), &width, &height) != 0)
            return 0;
        return width;
    }

    Image Render(std::string_view utf8) const override
    {
        if (utf8.empty())
            return {};
        std::string text(utf8);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(_font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn)
            throw FontError(std::string("cannot render text: ") + TTF_GetError());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!rgba)
            throw FontError(std::string("cannot convert rendered text: ") + SDL_GetError());
        Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&image.pixels[std::size_t(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        std::size_t(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }

private:
    std::shared_ptr<void> _library;
    TTF_Font* _font;
    int _pixelSize;
};

} // namespace

SdlFonts::SdlFonts()
{
    if (TTF_Init() != 0)
        throw FontError(std::string("cannot start the font library: ") + TTF_GetError());
    _library = std::shared_ptr<void>(nullptr, [](void*) { TTF_Quit(); });
}

std::shared_ptr<IFont> SdlFonts::Open(const std::string& path, int pixelSize)
{
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font)
        throw FontError("cannot open font " + path + ": " + TTF_GetError());
    return std::make_shared<SdlFont>(font, pixelSize, _library);
}

} // namespace mibble::platform
