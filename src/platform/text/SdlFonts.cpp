/*
 * Measures and draws UTF-8 text with SDL_ttf, borrowing letters from neighbouring fonts when the
 * main one lacks them. SdlFonts::Open loads the main face and lists the other fonts in its folder;
 * SdlFont opens those one by one as letters call for them. Measure and Render both split the text
 * through Runs, so they choose the same faces. Every font shares ownership of the library, which
 * shuts down after the last of them is gone.
 */
#include "platform/text/SdlFonts.h"

#include "engine/text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>
#include <string>

namespace mibble::platform {

using namespace engine;

namespace {

// Expects the bytes of exactly one character, at least one byte. The lead byte gives its low bits
// and each later byte six more: E2 82 AC becomes 2 << 12 | 2 << 6 | 2C, which is 20AC, the euro
// sign. A lone byte is returned as it is.
std::uint32_t CodePoint(std::string_view bytes)
{
    auto byte = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    std::uint32_t first = byte(0);
    std::size_t length = bytes.size();
    if (first < 0x80 || length < 2)
        return first;
    if (length == 2)
        return (first & 0x1F) << 6 | (byte(1) & 0x3F);
    if (length == 3)
        return (first & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (first & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

// A face and the faces that draw what it lacks; text is measured and drawn in runs, each in the first face that has
// its letters.
class SdlFont final : public IFont {
public:
    // Takes ownership of the face and closes it in the destructor.
    SdlFont(TTF_Font* face, std::vector<std::filesystem::path> fallbacks, int pixelSize, std::shared_ptr<void> library)
        : _library(std::move(library)), _faces{face}, _fallbacks(std::move(fallbacks)), _pixelSize(pixelSize)
    {
    }
    ~SdlFont() override
    {
        // The faces close in the destructor's body, before the _library member is released,
        // because they must not be closed after TTF_Quit.
        for (TTF_Font* face : _faces)
            TTF_CloseFont(face);
    }
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int PixelSize() const override { return _pixelSize; }
    // The main face alone sets the line height, so lines stay evenly spaced whichever fallbacks
    // they use.
    int LineHeight() const override { return TTF_FontHeight(_faces.front()); }

    int Measure(std::string_view utf8) const override
    {
        int width = 0;
        for (const auto& run : Runs(utf8)) {
            int w = 0, h = 0;
            // A run that cannot be measured adds no width, whereas Render throws for a run it
            // cannot draw.
            if (TTF_SizeUTF8(run.face, run.text.c_str(), &w, &h) == 0)
                width += w;
        }
        return width;
    }

    Image Render(std::string_view utf8) const override
    {
        auto runs = Runs(utf8);
        if (runs.empty())
            return {};
        if (runs.size() == 1 && runs.front().face == _faces.front())
            return RenderRun(runs.front());
        // Runs side by side on the main face's baseline.
        std::vector<Image> drawn;
        int width = 0;
        // All runs are drawn first because the shared image needs their total width before it can
        // be allocated.
        for (const auto& run : runs) {
            drawn.push_back(RenderRun(run));
            width += drawn.back().width;
        }
        int height = LineHeight();
        int ascent = TTF_FontAscent(_faces.front());
        Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
        int x = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Lining up the ascents puts the runs on one baseline. With a main ascent of 20, a
            // fallback of 15 starts 5 rows down; one of 24 starts at -4, and its top 4 rows are
            // cut off by the check below.
            int top = ascent - TTF_FontAscent(runs[i].face);
            for (int y = 0; y < drawn[i].height; ++y) {
                int row = y + top;
                if (row < 0 || row >= height)
                    continue;
                // Pixels are copied without blending, which is enough because each run has its own
                // columns.
                std::memcpy(&image.pixels[(std::size_t(row) * std::size_t(width) + std::size_t(x)) * 4],
                            &drawn[i].pixels[std::size_t(y) * std::size_t(drawn[i].width) * 4], std::size_t(drawn[i].width) * 4);
            }
            x += drawn[i].width;
        }
        return image;
    }

private:
    struct Run {
        TTF_Font* face;
        std::string text;
    };

    TTF_Font* FaceFor(std::uint32_t codePoint) const
    {
        // The main face is first in the list, so it wins whenever it has the letter; after it come
        // the fallbacks in the order they were opened.
        for (TTF_Font* face : _faces)
            if (TTF_GlyphIsProvided32(face, codePoint))
                return face;
        // A fallback opens only when a letter first needs it: each holds its whole character map.
        while (_opened < _fallbacks.size()) {
            // The index moves on before the result is known, so a font that fails to open is not
            // tried again. A font that opens stays in _faces even if it lacks this letter, as it
            // may have a later one.
            TTF_Font* fallback = TTF_OpenFont(_fallbacks[_opened++].c_str(), _pixelSize);
            if (!fallback)
                continue;
            _faces.push_back(fallback);
            if (TTF_GlyphIsProvided32(fallback, codePoint))
                return fallback;
        }
        // No face has the letter, so the main one draws its own mark for a missing glyph.
        return _faces.front();
    }

    // Neighbouring letters with the same face share a run. If only the middle letter of three
    // needs a fallback, the result is three runs: main, fallback, main.
    std::vector<Run> Runs(std::string_view utf8) const
    {
        std::vector<Run> runs;
        std::size_t at = 0;
        while (at < utf8.size()) {
            std::size_t next = engine::utf8::Next(utf8, at);
            TTF_Font* face = FaceFor(CodePoint(utf8.substr(at, next - at)));
            if (runs.empty() || runs.back().face != face)
                runs.push_back({face, {}});
            runs.back().text.append(utf8.substr(at, next - at));
            at = next;
        }
        return runs;
    }

    Image RenderRun(const Run& run) const
    {
        // White text keeps its shape in the alpha channel, so a colour can be multiplied in when
        // it is drawn.
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.face, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn)
            throw FontError(std::string("cannot render text: ") + TTF_GetError());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!rgba)
            throw FontError(std::string("cannot convert rendered text: ") + SDL_GetError());
        Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
        SDL_LockSurface(rgba);
        // Rows are copied singly because the surface's pitch may be wider than its pixels, while
        // the image is tightly packed.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&image.pixels[std::size_t(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        std::size_t(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }

    std::shared_ptr<void> _library;
    mutable std::vector<TTF_Font*> _faces;
    std::vector<std::filesystem::path> _fallbacks;
    mutable std::size_t _opened = 0;
    int _pixelSize;
};

} // namespace

SdlFonts::SdlFonts()
{
    if (TTF_Init() != 0)
        throw FontError(std::string("cannot start the font library: ") + TTF_GetError());
    // The pointer is null, but a shared_ptr still runs its deleter when the last copy goes, so
    // TTF_Quit waits for every open font as well as for this object.
    _library = std::shared_ptr<void>(nullptr, [](void*) { TTF_Quit(); });
}

std::shared_ptr<IFont> SdlFonts::Open(const std::string& path, int pixelSize)
{
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font)
        throw FontError("cannot open font " + path + ": " + TTF_GetError());
    // The other fonts beside it stand in for the letters it lacks, in the order of their names.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<std::filesystem::path> others;
    // A bare file name has no parent folder and so gets no fallbacks. With the error code, a
    // folder that cannot be opened gives an empty listing and does not throw.
    if (!folder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".ttf" && entry.path() != std::filesystem::path(path))
                others.push_back(entry.path());
    // Directory listings come in no fixed order; sorting makes the same fallback win each time.
    std::sort(others.begin(), others.end());
    return std::make_shared<SdlFont>(font, std::move(others), pixelSize, _library);
}

} // namespace mibble::platform
