// A screen that cannot show a picture's full resolution keeps half of it, laid out at the full size; a picture whose
// rows are each one colour keeps a column.
#include "../Painted.h"
#include "../TempFolder.h"
#include "engine/assets/Pictures.h"
#include "engine/tasks/Scheduler.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

using namespace mibble;
using namespace mibble::engine;

namespace {

using fixtures::Painted;
using fixtures::Rgba;

// Opaque coral up to column `last`, nothing after it.
Image CoralUpTo(int width, int height, int last)
{
    return Painted(width, height, [last](int x, int) { return x <= last ? Rgba{255, 122, 107, 255} : Rgba{0, 0, 0, 0}; });
}

class Texture final : public ITexture {
public:
    explicit Texture(Size size) : _size(size) {}
    Size PixelSize() const override { return _size; }

private:
    Size _size;
};

class SmallScreen final : public IDisplay {
public:
    Image stored;
    std::vector<Image> made;
    Size PixelSize() const override { return {1280, 720}; }
    float Density() const override { return 1; }
    float PictureScale() const override { return scale; }
    float scale = 0.5f;
    std::shared_ptr<ITexture> CreateTexture(const Image& image, TextureFilter) override
    {
        stored = image;
        made.push_back(image);
        return std::make_shared<Texture>(Size{image.width, image.height});
    }
    std::shared_ptr<ITexture> CreateReducedTexture(const Image& image, Size logical) override
    {
        stored = image;
        made.push_back(image);
        return std::make_shared<Texture>(logical);
    }
    void UpdateTexture(ITexture&, const Image&) override {}
    std::shared_ptr<ITexture> CreateTarget(Size s) override { return std::make_shared<Texture>(s); }
    void SetTarget(ITexture*) override {}
    void Clear(float, float, float, float) override {}
    void SetClip(std::optional<PixelRect>) override {}
    void DrawTriangles(ITexture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
    void Present() override {}
    Image ReadPixels() override { return {}; }
};

// A folder of pictures, each read into its own set of pictures on a screen of its own.
struct PictureFolder {
    void Write(const std::string& name, const Image& picture) { files.WriteAtomic(folder / (name + ".png"), codec.EncodePng(picture)); }
    void WriteBroken(const std::string& name) { files.WriteAtomic(folder / (name + ".png"), std::vector<std::uint8_t>(64, 7)); }
    Pictures On(SmallScreen& screen) { return Pictures(files, codec, &screen, folder.Path()); }

    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    platform::SdlImageCodec codec;
};

// Steps frames, giving the helper threads time, until `done` or a generous limit.
template <typename Done> void StepUntil(Scheduler& scheduler, double seconds, Done done)
{
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
        scheduler.Step(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Loads `name`, checks that its sprite keeps the whole picture's size, and gives what the screen was sent for it.
const Image& Kept(Pictures& pictures, const SmallScreen& screen, const std::string& name, float pixelsPerUnit, glm::vec2 whole)
{
    EXPECT_EQ(pictures.Load(name, pixelsPerUnit)->PixelSize(), whole) << name;
    return screen.stored;
}

TEST(ReducedPictures, KeepHalfTheResolutionTheFullSizeAndTheColourOfTheirEdges)
{
    PictureFolder folder;
    // Opaque coral up to column 64 and nothing after it, so one column of squares straddles the edge.
    folder.Write("edge", CoralUpTo(130, 64, 64));

    SmallScreen screen;
    auto pictures = folder.On(screen);
    const Image& kept = Kept(pictures, screen, "edge", 100, {130, 64});
    ASSERT_EQ(std::pair(kept.width, kept.height), std::pair(65, 32));
    const std::uint8_t* edge = &kept.pixels[32 * 4];
    EXPECT_EQ(edge[0], 255);
    EXPECT_EQ(edge[1], 122);
    EXPECT_EQ(edge[2], 107);
    EXPECT_NEAR(edge[3], 128, 1);
    EXPECT_EQ(kept.pixels[33 * 4 + 3], 0);
}

Image Gradient(int width, int height)
{
    return Painted(width, height, [](int x, int y) { return Rgba{std::uint8_t(x), std::uint8_t(y), 90, std::uint8_t(x * y)}; });
}

// A sky: each row one colour, the colour changing down the picture.
Image Sky(int width, int height)
{
    return Painted(width, height, [](int, int y) { return Rgba{std::uint8_t(120 + y), std::uint8_t(200 - y), 250, 255}; });
}

TEST(ReducedPictures, APictureWhoseRowsAreEachOneColourKeepsOneColumnAtItsFullSize)
{
    PictureFolder folder;
    folder.Write("sky", Sky(400, 96));
    Image almost = Sky(400, 96);
    almost.pixels[(50 * 400 + 399) * 4] ^= 1;
    folder.Write("almost", almost);

    SmallScreen screen;
    auto pictures = folder.On(screen);
    const Image& kept = Kept(pictures, screen, "sky", 1, {400, 96});
    ASSERT_EQ(std::pair(kept.width, kept.height), std::pair(1, 48));
    // Each kept row is the two rows it stands for, averaged: as the halved whole picture would have it.
    for (int y = 0; y < 48; ++y) {
        EXPECT_EQ(kept.pixels[std::size_t(y) * 4], 120 + 2 * y + 1) << y;
        EXPECT_EQ(kept.pixels[std::size_t(y) * 4 + 1], 200 - 2 * y) << y;
    }
    // One pixel off is a picture like any other.
    EXPECT_EQ(Kept(pictures, screen, "almost", 1, {400, 96}).width, 200);
}

TEST(ReducedPictures, LoadedTogetherAreDecodedOnceEachAndComeOutAsLoadedAlone)
{
    PictureFolder folder;
    folder.Write("wide", Gradient(200, 96));
    folder.Write("small", Gradient(20, 10));
    folder.Write("held", Gradient(70, 70));

    SmallScreen alone;
    auto one = folder.On(alone);
    std::vector<SpriteRef> expected = {one.Load("wide", 1), one.Load("small", 1), one.Load("held", 1)};

    SmallScreen together;
    auto all = folder.On(together);
    auto held = all.Load("held", 1);
    auto sprites = all.LoadAll({"wide", "small", "wide", "held"}, 1, {0.5f, 0});
    ASSERT_EQ(sprites.size(), 4u);
    // Each picture went to the display once, in the order asked, with the same pixels as one loaded alone.
    ASSERT_EQ(together.made.size(), 3u);
    EXPECT_EQ(together.made[1].pixels, alone.made[0].pixels);
    EXPECT_EQ(together.made[2].pixels, alone.made[1].pixels);
    EXPECT_EQ(sprites[0]->texture, sprites[2]->texture);
    EXPECT_EQ(sprites[3]->texture, held->texture);
    EXPECT_EQ(sprites[0]->PixelSize(), expected[0]->PixelSize());
    EXPECT_EQ(sprites[1]->PixelSize(), expected[1]->PixelSize());

    folder.WriteBroken("broken");
    EXPECT_THROW(all.LoadAll({"small", "broken"}, 1, {0.5f, 0}), std::runtime_error);
    EXPECT_THROW(all.LoadAll({"missing"}, 1, {0.5f, 0}), std::exception);
}

TEST(ReducedPictures, OneLoadedAheadArrivesOnALaterFrameAsLoadedAloneAndABrokenOneFailsItsTask)
{
    PictureFolder folder;
    folder.Write("wide", Gradient(200, 96));
    folder.WriteBroken("broken");
    SmallScreen alone;
    auto expected = folder.On(alone).Load("wide", 1);

    Scheduler scheduler;
    SmallScreen screen;
    auto pictures = folder.On(screen);
    auto soon = pictures.LoadAhead({"wide"}, 1, {0.5f, 0.5f});
    auto twice = pictures.LoadAhead({"wide"}, 1, {0.5f, 0.5f});
    auto broken = pictures.LoadAhead({"broken"}, 1, {0.5f, 0.5f});
    EXPECT_FALSE(soon.Done()) << "the frame goes on while the picture is decoded";
    EXPECT_EQ(scheduler.AwayCount(), 3u);
    StepUntil(scheduler, 0, [&] { return scheduler.AwayCount() == 0; });
    ASSERT_TRUE(soon.Done() && twice.Done() && broken.Done());
    auto sprite = soon.Result().front();
    EXPECT_EQ(sprite->PixelSize(), expected->PixelSize());
    ASSERT_EQ(screen.made.size(), 1u) << "two loads of one picture make one texture";
    EXPECT_EQ(screen.made[0].pixels, alone.made[0].pixels);
    EXPECT_EQ(twice.Result().front()->texture, sprite->texture);
    EXPECT_EQ(pictures.Load("wide", 1)->texture, sprite->texture);
    EXPECT_THROW(broken.Result(), std::runtime_error);
}

// A tile's picture, drawn in a place smaller than the picture: it keeps the share of its place the screen keeps of
// every picture, and its sprite still has the whole picture's size, so it fills the same place on any screen shape.
TEST(ReducedPictures, LoadedToFitAPlaceKeepTheScreensShareOfItAndTheWholeSize)
{
    PictureFolder folder;
    Image picture = CoralUpTo(512, 256, 255);
    folder.Write("tile", picture);

    struct Case {
        float scale;
        glm::vec2 fit;
        Size kept, whole;
    };
    for (auto c : {Case{0.5f, {140, 140}, {140, 70}, {256, 128}}, Case{1.0f, {140, 140}, {280, 140}, {512, 256}},
                   Case{0.5f, {300, 300}, {256, 128}, {256, 128}}, Case{1.0f, {300, 300}, {512, 256}, {512, 256}}}) {
        Scheduler scheduler;
        SmallScreen screen;
        screen.scale = c.scale;
        auto pictures = folder.On(screen);
        auto load = pictures.LoadAhead({"tile"}, 100, {0.5f, 0.5f}, c.fit);
        StepUntil(scheduler, 0.016, [&] { return load.Done(); });
        ASSERT_TRUE(load.Done()) << c.scale;
        auto sprite = load.Result().front();
        EXPECT_EQ(sprite->PixelSize(), glm::vec2(512, 256)) << c.scale;
        ASSERT_EQ(screen.stored.width, c.kept.width) << c.scale << " kept, fit " << c.fit.x;
        ASSERT_EQ(screen.stored.height, c.kept.height) << c.scale << " kept, fit " << c.fit.x;
        // The coral half keeps its colour up to the edge, the clear half stays clear.
        const std::uint8_t* coral = &screen.stored.pixels[std::size_t(screen.stored.width / 2 - 1) * 4];
        EXPECT_EQ(coral[0], 255);
        EXPECT_EQ(coral[1], 122);
        EXPECT_EQ(coral[3], 255);
        EXPECT_EQ(screen.stored.pixels[std::size_t(screen.stored.width - 1) * 4 + 3], 0);
        // The game that wants the whole picture gets its own, not the tile's.
        auto whole = pictures.Load("tile", 100);
        EXPECT_EQ(screen.stored.width, c.whole.width);
        EXPECT_EQ(whole->texture == sprite->texture, c.kept == c.whole) << c.scale;
    }
}

TEST(ReducedPictures, LoadedAheadComeOutAsLoadedAloneAndADroppedLoadHoldsNothing)
{
    PictureFolder folder;
    folder.Write("wide", Gradient(200, 96));
    folder.Write("small", Gradient(20, 10));
    SmallScreen alone;
    auto expected = folder.On(alone).Load("wide", 1);

    Scheduler scheduler;
    SmallScreen ahead;
    auto pictures = folder.On(ahead);
    auto load = pictures.LoadAhead({"wide", "small", "wide"}, 1, {0.5f, 0});
    // The decoding is another thread's: frames go on meanwhile, and nothing reaches the display before it is done.
    StepUntil(scheduler, 0.016, [&] {
        EXPECT_LE(ahead.made.size(), 2u);
        return load.Done();
    });
    ASSERT_TRUE(load.Done());
    auto sprites = load.Result();
    ASSERT_EQ(sprites.size(), 3u);
    ASSERT_EQ(ahead.made.size(), 2u);
    EXPECT_EQ(ahead.made[0].pixels, alone.made[0].pixels);
    EXPECT_EQ(sprites[0]->texture, sprites[2]->texture);
    EXPECT_EQ(sprites[0]->PixelSize(), expected->PixelSize());

    // Dropped while its helper decodes: the helper finishes with what it was given, and nothing stays held.
    SmallScreen dropped;
    auto other = folder.On(dropped);
    {
        auto gone = other.LoadAhead({"wide", "small"}, 1, {0.5f, 0});
    }
    EXPECT_TRUE(dropped.made.empty());
    folder.WriteBroken("broken");
    auto broken = other.LoadAhead({"small", "broken"}, 1, {0.5f, 0});
    StepUntil(scheduler, 0.016, [&] { return broken.Done(); });
    EXPECT_TRUE(broken.Failed());
}

} // namespace
