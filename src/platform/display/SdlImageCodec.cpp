/*
 * Turns encoded picture bytes into tightly packed four-byte pixels and turns such pixels back into
 * PNG bytes, both in memory. Decoding goes from a read-only stream over the caller's bytes to a
 * surface, through a conversion if the layout differs, then row by row into the result. Encoding
 * wraps the caller's pixels without copying and gathers the output through a hand-made stream.
 * Failures are thrown as runtime_error with the library's text.
 */
#include "platform/display/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace mibble::platform {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

SdlImageCodec::SdlImageCodec() : _home(SDL_ThreadID())
{
    // A function-local static runs this once per process, however many codecs are made; the result
    // is dropped, so a failed start is not reported here.
    static const bool ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)ready;
}

engine::Image SdlImageCodec::Decode(std::span<const std::uint8_t> bytes)
{
    // A helper thread ends soon after; SDL would keep the error text it stored for that thread for ever.
    struct ForgetHelperErrors {
        bool helper;
        // Declared before the surfaces, so it runs after they are freed and, on a throw, after the
        // error text has been copied into the exception.
        ~ForgetHelperErrors()
        {
            if (helper)
                SDL_TLSCleanup();
        }
    } forget{SDL_ThreadID() != _home};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close the stream, even when decoding fails.
    SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr, SDL_FreeSurface);
    if (!loaded)
        throw std::runtime_error(std::string("cannot decode picture: ") + IMG_GetError());
    // Most of our pictures decode in the wanted layout already: a converted copy would only cost time.
    SurfacePtr converted(loaded->format->format == SDL_PIXELFORMAT_ABGR8888 ? nullptr
                                                                            : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0),
                         SDL_FreeSurface);
    // An empty `converted` also means that no conversion was needed, so the format tells the two
    // cases apart.
    if (!converted && loaded->format->format != SDL_PIXELFORMAT_ABGR8888)
        throw std::runtime_error(std::string("cannot convert picture: ") + SDL_GetError());
    const SDL_Surface* rgba = converted ? converted.get() : loaded.get();
    engine::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = std::size_t(image.width) * 4;
    image.pixels.reserve(row * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Rows may be padded: at width 3 a row holds 12 bytes, but with a pitch of 16 the next
        // starts 16 bytes on.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
        image.pixels.insert(image.pixels.end(), from, from + row);
    }
    return image;
}

std::vector<std::uint8_t> SdlImageCodec::EncodePng(const engine::Image& image)
{
    // The surface borrows the pixels, so `image` must hold width * 4 * height bytes with no
    // padding between rows.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                                          image.width * 4, SDL_PIXELFORMAT_ABGR8888),
                       SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(std::string("cannot wrap picture: ") + SDL_GetError());
    std::vector<std::uint8_t> out;
    SDL_RWops* rw = SDL_AllocRW();
    struct Sink {
        std::vector<std::uint8_t>* out;
    } sink{&out};
    rw->hidden.unknown.data1 = &sink;
    // A lambda without captures can serve as a C callback, so it finds the output through the
    // stream's user data; returning less than `count` would signal a failed write.
    rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        auto* s = static_cast<Sink*>(ops->hidden.unknown.data1);
        auto* bytes = static_cast<const std::uint8_t*>(data);
        s->out->insert(s->out->end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0)
        throw std::runtime_error(std::string("cannot write PNG: ") + IMG_GetError());
    return out;
}

} // namespace mibble::platform
