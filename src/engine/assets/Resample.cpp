/*
 * Makes smaller copies of images stored as tightly packed rows of four bytes a pixel, the fourth
 * being cover (alpha). Both HalfSize and Shrink weight colour by cover and divide it out again, so
 * the hidden colour of transparent pixels does not bleed into edges. RowsOfOneColour tells whether
 * TwoColumns can stand for the picture without losing anything. The source image is left untouched
 * throughout.
 */
#include "engine/assets/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mibble::engine {

Image HalfSize(const Image& image)
{
    // Division rounds down, so an odd last column or row is left out: 5 by 5 becomes 2 by 2.
    Image out{image.width / 2, image.height / 2, {}};
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    const std::size_t stride = std::size_t(image.width) * 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* a = &image.pixels[std::size_t(y) * 2 * stride + std::size_t(x) * 8];
            const std::uint8_t* quad[4] = {a, a + 4, a + stride, a + stride + 4};
            // One pixel of red 200 at cover 255 beside three transparent ones gives cover 255 and
            // a red sum of 51000; the result is red 200 at cover 64, not a darkened red.
            unsigned cover = 0, colour[3] = {0, 0, 0};
            for (const std::uint8_t* p : quad) {
                cover += p[3];
                for (int c = 0; c < 3; ++c)
                    colour[c] += unsigned(p[c]) * p[3];
            }
            std::uint8_t* o = &out.pixels[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = std::uint8_t(cover ? (colour[c] + cover / 2) / cover : 0);
            o[3] = std::uint8_t((cover + 2) / 4);
        }
    return out;
}

// Compares each byte with the same channel one pixel to the left, cover included. Rows may differ
// from one another, as in a vertical gradient.
bool RowsOfOneColour(const Image& image)
{
    const std::size_t row = std::size_t(image.width) * 4;
    for (std::size_t start = 0; start < image.pixels.size(); start += row)
        for (std::size_t i = start + 4; i < start + row; ++i)
            if (image.pixels[i] != image.pixels[i - 4])
                return false;
    return true;
}

// Copies the first eight bytes of each row, so the image must be at least two pixels wide. Keeping
// two columns rather than one lets HalfSize still produce a width of 1.
Image TwoColumns(const Image& image)
{
    Image out{2, image.height, {}};
    out.pixels.reserve(std::size_t(image.height) * 8);
    const std::size_t row = std::size_t(image.width) * 4;
    for (std::size_t start = 0; start < image.pixels.size(); start += row)
        out.pixels.insert(out.pixels.end(), image.pixels.begin() + std::ptrdiff_t(start), image.pixels.begin() + std::ptrdiff_t(start + 8));
    return out;
}

namespace {
// The run of source pixels that one output pixel covers, with weights that sum to 1 apart from
// rounding.
struct Tap {
    int first;
    std::vector<float> weights;
};

// Each weight is the share of the output pixel's span that a source pixel fills. From 5 to 2 the
// step is 2.5: the first output takes pixels 0 to 2 at 0.4, 0.4, 0.2, and the second takes pixels
// 2 to 4 at 0.2, 0.4, 0.4. The bound by `from` keeps a rounded-up end inside the image.
std::vector<Tap> Taps(int from, int to)
{
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int o = 0; o < to; ++o) {
        double start = o * step, end = start + step;
        auto& tap = taps[std::size_t(o)];
        tap.first = int(start);
        for (int i = tap.first; i < std::min(from, int(std::ceil(end))); ++i)
            tap.weights.push_back(float((std::min(end, i + 1.0) - std::max(start, double(i))) / step));
    }
    return taps;
}
} // namespace

// One pass along the rows, then one down the columns.
Image Shrink(const Image& image, Size to)
{
    auto across = Taps(image.width, to.width), down = Taps(image.height, to.height);
    // Colour times cover, and cover, for each row of the picture at the new width.
    std::vector<float> rows(std::size_t(to.width) * std::size_t(image.height) * 4);
    // Sums stay in floats between the passes, so rounding happens once, at the end.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < to.width; ++x) {
            float* o = &rows[(std::size_t(y) * std::size_t(to.width) + std::size_t(x)) * 4];
            const auto& tap = across[std::size_t(x)];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(tap.first) + k) * 4];
                float cover = tap.weights[k] * p[3];
                for (int c = 0; c < 3; ++c)
                    o[c] += cover * p[c];
                o[3] += cover;
            }
        }
    Image out{to.width, to.height, std::vector<std::uint8_t>(std::size_t(to.width) * std::size_t(to.height) * 4)};
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const auto& tap = down[std::size_t(y)];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                // Colour already carries its cover here, so all four channels take the same
                // weight.
                const float* p = &rows[((std::size_t(tap.first) + k) * std::size_t(to.width) + std::size_t(x)) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += tap.weights[k] * p[c];
            }
            std::uint8_t* o = &out.pixels[(std::size_t(y) * std::size_t(to.width) + std::size_t(x)) * 4];
            // Dividing by the summed cover restores plain colour: 200 at full cover averaged
            // equally with a transparent pixel gives 25500 / 127.5 = 200, at cover 128. Where
            // nothing covers, colour is 0, which also avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                o[c] = std::uint8_t(sum[3] > 0 ? std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L) : 0);
            o[3] = std::uint8_t(std::clamp(std::lround(sum[3]), 0L, 255L));
        }
    return out;
}

} // namespace mibble::engine
