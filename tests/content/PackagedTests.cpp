/*
 * Checks the records built from files shipped in the pack, with no server behind them. The fixture
 * writes a small pack whose gaps are deliberate, sets content version 3 in both the configuration
 * and the packaged defaults, and each test then builds an App and reads through its provider. A
 * configuration change takes effect with the next App, which is why some tests build several.
 */
#include "ContentFixture.h"

using namespace mibble;
using namespace mibble::content;
using fixtures::App;

namespace {

struct Packaged : ::testing::Test {
    Packaged()
    {
        // Animals are the one updatable topic here, so the version matters for cat and not for
        // letters, numbers or figures.
        device.config.values = {
            {"miniGameLevelDataSet", R"([{"GameType":4,"Levels":["A","B"]},{"GameType":3,"Levels":["7","10"]},
                                        {"GameType":2,"Levels":["Star"]},{"GameType":1,"Levels":["cat"]}])"},
            {"buildDefaultAssetsData", R"([{"GameType":1,"Updatable":true}])"},
            {"assetsVersionKey", "3"},
        };
        device.config.ready.SetResult();
        // The levels that came with the pack and the content version they were packed at.
        device.defaults = {{"cat_AnimalMiniGame"}, 3};
        device.Pack("Resources/Letters/A/LetterIcon.png", fixtures::PngFile(8, 8));
        device.Pack("Resources/Letters/A/pronounce_first_sound.ogg", fixtures::SoundFile(100));
        device.Pack("strokes/A.json", R"({"glyph":"A","strokes":[]})");
        for (const char* n : {"7", "10"})
            device.Pack(std::string("Resources/Numbers/") + n + "/NumberIcon.png", fixtures::PngFile(6, 6));
        // Number 10 gets strokes and 7 does not, so one test sees both a filled and an empty
        // template.
        device.Pack("strokes/10.json", R"({"glyph":"10"})");
        device.Pack("figures/figures.json", R"({"figures":{"Star":{"size":[240,240]}}})");
        // Moon has a sound but is not in the configured figures, while Star is configured and has
        // no sound. The two cover the separate ways for a figure to be present.
        device.Pack("Resources/Figures/Moon/Pronounce.ogg", fixtures::SoundFile(100));
        device.Pack("Resources/LevelAssets/cat/icon.png", fixtures::PngFile(9, 9));
        device.Pack("Resources/LevelAssets/cat/pronounce_video_preview.mp4", fixtures::Mp4File());
    }
    fixtures::Device device;
};

TEST_F(Packaged, NumbersReadEveryTrailingDigitAndCarryTheirStrokes)
{
    App app(device);
    auto ten = device.Await(app.provider->GetAsset<NumberAssetData>("10"));
    auto seven = device.Await(app.provider->GetAsset<NumberAssetData>("7"));
    ASSERT_NE(ten, nullptr);
    // Two digits are needed here: reading the last one alone would give 0.
    EXPECT_EQ(ten->Number, 10);
    EXPECT_EQ(seven->Number, 7);
    EXPECT_EQ(ten->DrawTemplate["glyph"], "10");
    // A missing strokes file leaves a JSON null and does not fail the read.
    EXPECT_TRUE(seven->DrawTemplate.is_null());
    EXPECT_NE(ten->NumberSprite, nullptr);
    EXPECT_EQ(ten->MainMenuIcon, nullptr) << "a missing resource leaves its part empty";
}

TEST_F(Packaged, LettersComeFromThePackOnly)
{
    App app(device);
    auto a = device.Await(app.provider->GetAsset<LetterAssetData>("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->DrawTemplate["glyph"], "A");
    EXPECT_NE(a->MainSprite, nullptr);
    EXPECT_NE(a->LetterPronunciation, nullptr);
    // B is in the configured list but has no files in the pack, so being listed is not enough for
    // a letter.
    EXPECT_EQ(device.Await(app.provider->GetAsset<LetterAssetData>("B")), nullptr);
    EXPECT_TRUE(app.provider->GetLoadedAssetsMap().contains("A_LetterMiniGame"));
    EXPECT_FALSE(app.provider->GetLoadedAssetsMap().contains("B_LetterMiniGame"));
}

TEST_F(Packaged, ARecordDecodedAheadTakesFramesAndIsTheRecordReadInTheFrame)
{
    device.Pack("Resources/Letters/A/MenuIcon.png", fixtures::PngFile(12, 10));
    device.Pack("Resources/Letters/A/pronounce_all_sound.ogg", fixtures::SoundFile(300));
    App app(device);
    auto inFrame = app.provider->GetAsset<LetterAssetData>("A");
    // Without Decoding::Ahead the record is finished before any scheduler step, so its result can
    // be taken at once.
    ASSERT_TRUE(inFrame.Done());
    auto now = inFrame.Result();
    auto asked = app.provider->GetAsset<LetterAssetData>("A", {}, {}, false, Decoding::Ahead);
    // The same read decoded ahead must still be running here; Await then steps the frames it needs
    // to finish.
    EXPECT_FALSE(asked.Done()) << "decoded beside the frames";
    auto ahead = device.Await(std::move(asked));
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->DrawTemplate["glyph"], "A");
    ASSERT_NE(ahead->MenuSprite, nullptr);
    EXPECT_EQ(ahead->MenuSprite->PixelSize(), now->MenuSprite->PixelSize());
    ASSERT_NE(ahead->LetterPronunciation, nullptr);
    ASSERT_NE(ahead->AllPronunciation, nullptr);
    // The two sounds have 100 and 300 frames, so swapped clips would differ in length from those
    // read in the frame.
    EXPECT_EQ(ahead->LetterPronunciation->Length(), now->LetterPronunciation->Length());
    EXPECT_EQ(ahead->AllPronunciation->Length(), now->AllPronunciation->Length());
    EXPECT_EQ(ahead->ObjectPronunciation, nullptr) << "a missing resource leaves its part empty";
    EXPECT_EQ(ahead->ObjectSprite, nullptr);

    // A broken file is not treated like a missing one: the missing one leaves its part empty, the
    // broken one fails the whole read, and Await passes the error on through Result.
    device.Pack("Resources/Letters/A/pronounce_second_sound.ogg", "not a sound");
    EXPECT_THROW(device.Await(app.provider->GetAsset<LetterAssetData>("A", {}, {}, false, Decoding::Ahead)), std::exception);
}

TEST_F(Packaged, AListedFigureIsPresentWithoutLookingAndAnUnlistedOneNeedsItsSound)
{
    App app(device);
    // Star has no sound file, so its place in the configured list must be enough. Moon is found by
    // its sound, and Oval has neither.
    EXPECT_TRUE(app.provider->CheckAssetForExist<FigureAssetData>("Star"));
    EXPECT_TRUE(app.provider->CheckAssetForExist<FigureAssetData>("Moon"));
    EXPECT_FALSE(app.provider->CheckAssetForExist<FigureAssetData>("Oval"));
    auto star = device.Await(app.provider->GetAsset<FigureAssetData>("Star"));
    // The template is the entry stored under the figure's id in figures.json.
    EXPECT_EQ(star->Template["size"][0], 240);
}

TEST_F(Packaged, AnUpdatableTopicCountsItsPackOnlyAtThePackagedVersion)
{
    {
        App app(device);
        // Configured version 3 equals the packaged 3, so the shipped files of the updatable topic
        // count.
        EXPECT_TRUE(app.provider->GetLoadedAssetsMap().contains("cat_AnimalMiniGame"));
        EXPECT_TRUE(app.provider->CheckAssetForExist<AnimalAssetData>("cat", "HouseMiniGame")) << "animals ignore the modifier";
        auto cat = device.Await(app.provider->GetAsset<AnimalAssetData>("cat", {}, std::set{AssetFilterType::AudioClip}));
        ASSERT_NE(cat, nullptr);
        EXPECT_NE(cat->AnimalSprite, nullptr) << "a packaged record is whole whatever the filter";
        EXPECT_FALSE(cat->VideoClip.empty());
    }
    // Version 4 no longer matches the packaged 3. Nothing has been downloaded either, so cat is
    // gone although its files are still in the pack.
    device.config.values["assetsVersionKey"] = "4";
    {
        App app(device);
        EXPECT_FALSE(app.provider->CheckAssetForExist<AnimalAssetData>("cat"));
        EXPECT_EQ(device.Await(app.provider->GetAsset<AnimalAssetData>("cat")), nullptr);
    }
    // Topic settings that do not parse make every topic not updatable; the levels are still known.
    device.config.values["buildDefaultAssetsData"] = "[{";
    // The version is still 4, yet cat is back: a topic that is not updatable counts its pack at
    // any version.
    App app(device);
    EXPECT_TRUE(app.provider->CheckAssetForExist<AnimalAssetData>("cat"));
    EXPECT_TRUE(app.provider->GetLoadedAssetsMap().contains("A_LetterMiniGame"));
}

} // namespace
