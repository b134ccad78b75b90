// The pack's pictures for a display, and what screenshot tests do with the pixels they read back. Needs
// MIBBLE_TEST_PACK, the built pack's folder, and the platform library.
#pragma once
#include "engine/assets/Pictures.h"
#include "engine/render/Color.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace mibble::test_support {

struct PackPictures {
    explicit PackPictures(engine::IDisplay* display) : pictures(files, codec, display, MIBBLE_TEST_PACK) {}
    platform::PosixFileSystem files;
    platform::SdlImageCodec codec;
    engine::Pictures pictures;
};

// Writes the shot into the test's temporary folder as `name`.png.
inline void SaveShot(platform::SdlImageCodec& codec, const engine::Image& shot, const std::string& name)
{
    auto png = codec.EncodePng(shot);
    auto path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Share of the pixels in a box whose colour is near `color`.
inline float Share(const engine::Image& shot, engine::PixelRect box, engine::Color color)
{
    int near = 0, all = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x, ++all) {
            const std::uint8_t* p = &shot.pixels[(std::size_t(y) * shot.width + x) * 4];
            near += std::abs(p[0] - color.r * 255) < 40 && std::abs(p[1] - color.g * 255) < 40 && std::abs(p[2] - color.b * 255) < 40;
        }
    return all ? float(near) / float(all) : 0;
}

} // namespace mibble::test_support
