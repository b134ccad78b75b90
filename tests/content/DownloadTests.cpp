/*
 * Follows level downloads from the queue over real HTTP into the cache folder and back out as
 * records. A test puts files on the server, builds an App, queues levels and steps the scheduler
 * until a progress handler or a hit count shows that the awaited moment has come. Two things
 * outlive an App: the saved preferences, where a finished file is marked under the hash of its
 * relative path, and the file itself under Assets. A second App over the same device therefore
 * acts as a restart.
 */
#include "ContentFixture.h"
#include "ContentServer.h"
#include "content/loader/CacheHash.h"

#include <gmock/gmock.h>

using namespace mibble;
using content::AnimalAssetData;
using content::DownloadQueueItem;
using content::Game;
using content::LearningWordsAssetData;
using fixtures::App;
using fixtures::Serve;

namespace {

// Each finished file moves a word level's progress by 1/7, so all seven must be served for it to
// reach 1.
const char* kWordFiles[] = {"Icon.png", "stroke.png", "pronounce_first_sound.mp3", "pronounce_second_sound.mp3",
                            "pronounce_third_sound.mp3", "pronounce_all_sound.mp3", "pronounce_video_preview.mp4"};

struct Downloads : ::testing::Test {
    Downloads()
    {
        // The id cat stands in three topics on purpose. Letters, house and colours have a remote
        // folder of their own; animals have none, so their files lie at the root, as /owl/Icon.png
        // beside /house/lamp/Icon.png. Retry waits are capped at 2 to keep the tests short.
        device.config.values = {
            {"miniGameLevelDataSet", R"([{"GameType":4,"Levels":["cat"]},{"GameType":1,"Levels":["cat","owl","ice cream"]},
                                        {"GameType":5,"Levels":["cat","lamp"]}])"},
            {"buildDefaultAssetsData", R"([{"GameType":4,"RemoteAssetsFolder":"letters"},
                                          {"GameType":5,"RemoteAssetsFolder":"house","Updatable":true},
                                          {"GameType":8,"RemoteAssetsFolder":"colors"}])"},
            {"assetsVersionKey", "3"},
            {"remoteAssetsUrl", server.Url() + "/"},
            {"requestResendingMaxTimeout", "2"},
        };
        // Set after the values are in place, so an App built later finds its configuration ready
        // and complete. A test that changes a value must do so before it builds its App.
        device.config.ready.SetResult();
    }
    // The seven files of a word level, its picture of the given width.
    void ServeWord(const std::string& folder, int width)
    {
        // The folder starts with a slash and has none at its end. Sounds are WAV bytes whatever
        // their extension says.
        for (const char* file : kWordFiles) {
            std::string name = file;
            std::string body = name.ends_with(".png") ? fixtures::PngFile(width, 10)
                               : name.ends_with(".mp3") ? fixtures::SoundFile(400)
                                                        : fixtures::Mp4File();
            server.Set(folder + "/" + name, body);
        }
    }
    // Queues a level and steps until its tile hears that it is complete.
    bool DownloadLevel(App& app, const std::string& id, Game game = Game::AnimalMiniGame,
                       std::type_index type = typeid(AnimalAssetData))
    {
        bool done = false;
        app.provider->SubscribeOnDownloadHandler(id, game, [&done](float p) { done = p == 1.0f; });
        // Several word topics share one asset type, so the queue item must name the topic. For the
        // other types the type settles it and the name stays empty.
        bool word = type == typeid(LearningWordsAssetData);
        app.provider->AddToDownloadQueue({type, id, word ? std::string(engine::json::EnumName(game)) : std::string()});
        return device.StepUntil([&] { return done; });
    }
    // A file without a mark reads as 0, so any other value counts as downloaded.
    bool Marked(App& app, const std::string& relativePath) { return app.preferences.GetInt(content::GetHash(relativePath)) != 0; }
    std::filesystem::path CacheFile(const std::string& relativePath, const std::string& extension)
    {
        // The hash is taken over the path with its leading slash and before any percent-encoding;
        // the extension is added after it.
        return device.data / ("Assets/" + content::GetHash(relativePath) + extension);
    }

    // Members are destroyed in reverse order, so the device and its HTTP client go before the
    // server they talk to.
    fixtures::ContentServer server;
    fixtures::Device device;
};

TEST_F(Downloads, ALevelDownloadsUnlocksAndPlaysFromTheCacheAfterARestart)
{
    ServeWord("/owl", 12);
    {
        App app(device);
        auto& provider = *app.provider;
        EXPECT_FALSE(provider.CheckAssetForExist<AnimalAssetData>("owl"));
        // Reading a level that is not there gives null; it does not start or wait for a download.
        EXPECT_EQ(device.Await(provider.GetAsset<AnimalAssetData>("owl")), nullptr);

        std::vector<float> progress;
        provider.SubscribeOnDownloadHandler("owl", Game::AnimalMiniGame, [&](float p) { progress.push_back(p); });
        for (int i = 0; i < 3; ++i)
            provider.AddToDownloadQueue({typeid(AnimalAssetData), "owl", {}});
        ASSERT_TRUE(device.StepUntil([&] { return !progress.empty() && progress.back() == 1.0f; }));
        // Seven files give eight calls: 0 at the start, then one after each file.
        EXPECT_THAT(progress, ::testing::ElementsAre(0.0f, 1 / 7.0f, 2 / 7.0f, 3 / 7.0f, 4 / 7.0f, 5 / 7.0f, 6 / 7.0f, 1.0f));
        EXPECT_EQ(server.Hits("/owl/Icon.png"), 1) << "a level queued three times downloads once";
        EXPECT_TRUE(provider.GetLoadedAssetsMap().contains("owl_AnimalMiniGame"));
        EXPECT_TRUE(std::filesystem::exists(CacheFile("/owl/Icon.png", ".png"))) << "an id of one topic keeps its cache name";
    }
    // From here on nothing can be fetched, so whatever the second App finds comes from the cache.
    server.Stop();

    App app(device);
    EXPECT_TRUE(app.provider->GetLoadedAssetsMap().contains("owl_AnimalMiniGame"));
    auto owl = device.Await(app.provider->GetAsset<AnimalAssetData>("owl"));
    ASSERT_NE(owl, nullptr);
    ASSERT_NE(owl->AnimalSprite, nullptr);
    // The width of 12 given to ServeWord shows which picture was read.
    EXPECT_EQ(owl->AnimalSprite->PixelSize().x, 12);
    EXPECT_NE(owl->OutlinedSprite, nullptr);
    ASSERT_NE(owl->AllSounds, nullptr);
    EXPECT_GT(owl->AllSounds->Length(), 0);
    EXPECT_TRUE(std::filesystem::exists(owl->VideoClipUrl));

    // The filter limits which parts are loaded. The record itself is still there, with its sounds
    // and video left empty.
    auto picturesOnly = device.Await(app.provider->GetAsset<AnimalAssetData>("owl", {}, std::set{content::AssetFilterType::Sprite}));
    EXPECT_NE(picturesOnly->AnimalSprite, nullptr);
    EXPECT_EQ(picturesOnly->FirstSound, nullptr);
    EXPECT_TRUE(picturesOnly->VideoClipUrl.empty());
}

// The parameter says how stroke.png, the second file of the level, is served; the other six are
// good.
struct FaultyFile : Downloads, ::testing::WithParamInterface<Serve> {};

TEST_P(FaultyFile, NeverCountsAsCached)
{
    ServeWord("/owl", 12);
    // Whole here means a complete answer whose bytes are not a picture, so the transfer succeeds
    // and the decoding must reject it.
    bool corrupt = GetParam() == Serve::Whole;
    server.Set("/owl/stroke.png", corrupt ? std::string("not a picture at all") : fixtures::PngFile(12, 10), GetParam());
    {
        App app(device);
        std::vector<float> progress;
        app.provider->SubscribeOnDownloadHandler("owl", Game::AnimalMiniGame, [&](float p) { progress.push_back(p); });
        app.provider->AddToDownloadQueue({typeid(AnimalAssetData), "owl", {}});
        // A stalled request gives no answer for 20 seconds, so it is enough that it has arrived.
        // The other cases run for one second of real time, in which scheduler time moves 0.25 a
        // round, so a wait of 2 passes in eight rounds and retries get their turn.
        if (GetParam() == Serve::Stall)
            device.StepUntil([&] { return server.Hits("/owl/stroke.png") > 0; });
        else
            device.StepUntil([] { return false; }, 1.0);

        // Files are fetched one after another, so progress stops at the icon's 1/7 and the sound
        // after stroke.png is not asked for.
        EXPECT_THAT(progress, ::testing::ElementsAre(0.0f, 1 / 7.0f));
        // Marks are kept for each file: the icon stays marked, yet the level is not present while
        // stroke.png is missing.
        EXPECT_TRUE(Marked(app, "/owl/Icon.png"));
        EXPECT_FALSE(Marked(app, "/owl/stroke.png"));
        EXPECT_FALSE(std::filesystem::exists(CacheFile("/owl/stroke.png", ".png")));
        EXPECT_FALSE(app.provider->CheckAssetForExist<AnimalAssetData>("owl"));
        EXPECT_EQ(server.Hits("/owl/pronounce_first_sound.mp3"), 0);
        // A 403 is final, while a cut or undecodable file is asked for again. Stall has no check
        // here because its first request is still open.
        if (GetParam() == Serve::Refuse)
            EXPECT_EQ(server.Hits("/owl/stroke.png"), 1) << "a refused file is not asked for again";
        else if (GetParam() != Serve::Stall)
            EXPECT_GT(server.Hits("/owl/stroke.png"), 1) << "a broken file is retried";
    }
    // After a restart without a server the level must still be absent, which shows that no partial
    // result was saved.
    server.Stop();
    App app(device);
    EXPECT_FALSE(app.provider->CheckAssetForExist<AnimalAssetData>("owl"));
    EXPECT_EQ(device.Await(app.provider->GetAsset<AnimalAssetData>("owl")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RefusedStalledCutShortOrCorrupt, FaultyFile,
                         ::testing::Values(Serve::Refuse, Serve::Stall, Serve::CutShort, Serve::Whole));

TEST_F(Downloads, AFailedReDownloadLeavesTheCachedFileWhole)
{
    ServeWord("/owl", 12);
    App app(device);
    ASSERT_TRUE(DownloadLevel(app, "owl"));

    server.Set("/owl/Icon.png", "garbage");
    app.provider->AddToDownloadQueue({typeid(AnimalAssetData), "owl", {}});
    // The first download is hit 1 and the second hit 2, so a third hit means that the garbage was
    // already rejected once, and the old file must have survived that.
    device.StepUntil([&] { return server.Hits("/owl/Icon.png") > 2; });
    auto owl = device.Await(app.provider->GetAsset<AnimalAssetData>("owl"));
    ASSERT_NE(owl->AnimalSprite, nullptr);
    EXPECT_EQ(owl->AnimalSprite->PixelSize().x, 12);
}

TEST_F(Downloads, TwoTopicsWithOneLevelIdKeepTheirOwnFilesAndEachTileHearsItsOwn)
{
    // The widths 20 and 30 tell the two cats apart, so files stored under a shared name would
    // show.
    ServeWord("/cat", 20);
    ServeWord("/house/cat", 30);
    App app(device);
    auto& provider = *app.provider;
    float animal = 0, house = 0;
    provider.SubscribeOnDownloadHandler("cat", Game::AnimalMiniGame, [&](float p) { animal = p; });
    provider.SubscribeOnDownloadHandler("cat", Game::HouseMiniGame, [&](float p) { house = p; });
    provider.AddToDownloadQueue({typeid(AnimalAssetData), "cat", {}});
    provider.AddToDownloadQueue({typeid(LearningWordsAssetData), "cat", "HouseMiniGame"});
    ASSERT_TRUE(device.StepUntil([&] { return animal == 1.0f && house == 1.0f; }));

    // The letter topic also lists cat and comes first in the configuration, so a search by id
    // alone would end in its folder.
    EXPECT_EQ(server.Hits("/letters/cat/Icon.png"), 0) << "a word level takes the folder of a word topic";
    auto cat = device.Await(provider.GetAsset<AnimalAssetData>("cat"));
    auto houseCat = device.Await(provider.GetAsset<LearningWordsAssetData>("cat", "HouseMiniGame"));
    EXPECT_EQ(cat->AnimalSprite->PixelSize().x, 20);
    EXPECT_EQ(houseCat->Sprite->PixelSize().x, 30);
    EXPECT_TRUE(provider.CheckAssetForExist<LearningWordsAssetData>("cat", "HouseMiniGame"));
    // The topic is part of the check: having the house cat does not make the same id present in
    // another word topic.
    EXPECT_FALSE(provider.CheckAssetForExist<LearningWordsAssetData>("cat", "FruitsAndVegetablesMiniGame"));
}

TEST_F(Downloads, UnusableLevelIdsAreNeverPresentAndNeverFetched)
{
    App app(device);
    for (std::string id : std::vector<std::string>{"", ".", "..", "a/b", "..\\x", "a\nb", std::string("a\0b", 3)}) {
        SCOPED_TRACE(id);
        app.provider->AddToDownloadQueue({typeid(AnimalAssetData), id, {}});
        EXPECT_FALSE(app.provider->CheckAssetForExist<AnimalAssetData>(id));
        EXPECT_EQ(device.Await(app.provider->GetAsset<AnimalAssetData>(id)), nullptr);
    }
    // Leaves time for a fetch that would start late. The count covers every address, so a request
    // built from a bad id shows whatever path it takes.
    device.StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.AllHits(), 0);
}

TEST_F(Downloads, AnIdIsPercentEncodedInItsAddressOnly)
{
    // The server sees the decoded path, so the file is set with its space. The cache name below is
    // hashed from that same plain path; hashing the encoded one would lose the files already
    // cached.
    ServeWord("/ice cream", 14);
    App app(device);
    ASSERT_TRUE(DownloadLevel(app, "ice cream"));
    EXPECT_TRUE(std::filesystem::exists(CacheFile("/ice cream/Icon.png", ".png")));
}

TEST_F(Downloads, AColourLevelTakesItsThreePicturesAndVideoFromTheColourFolder)
{
    // A colour level has four files of its own and none of the word sounds, so ServeWord does not
    // fit here.
    for (const char* file : {"Icon1.png", "Icon2.png", "Icon3.png"})
        server.Set(std::string("/colors/color_teal/") + file, fixtures::PngFile(5, 5));
    server.Set("/colors/color_teal/pronounce_video_preview.mp4", fixtures::Mp4File());
    App app(device);
    ASSERT_TRUE(DownloadLevel(app, "color_teal", Game::ColorMiniGame, typeid(content::ColorAssetData)));
    auto teal = device.Await(app.provider->GetAsset<content::ColorAssetData>("color_teal"));
    ASSERT_NE(teal, nullptr);
    EXPECT_NE(teal->ThirdSprite, nullptr);
    EXPECT_FALSE(teal->VideoClipUrl.empty());
    // The configured level list has no colour topic, yet the downloaded level appears in the map.
    EXPECT_TRUE(app.provider->GetLoadedAssetsMap().contains("color_teal_ColorMiniGame"));
}

TEST_F(Downloads, AStoppedQueueFinishesItsDownloadAndStartsNoOther)
{
    ServeWord("/owl", 12);
    ServeWord("/house/lamp", 12);
    App app(device);
    float owl = 0;
    app.provider->SubscribeOnDownloadHandler("owl", Game::AnimalMiniGame, [&](float p) { owl = p; });
    app.provider->AddToDownloadQueue({typeid(AnimalAssetData), "owl", {}});
    app.provider->AddToDownloadQueue({typeid(LearningWordsAssetData), "lamp", "HouseMiniGame"});
    // Waiting for the first request makes sure that owl is under way and lamp is still queued when
    // the queue is stopped.
    ASSERT_TRUE(device.StepUntil([&] { return server.Hits("/owl/Icon.png") > 0; }));
    app.container.Resolve<content::AssetProvider>().Dispose();
    // Reaching 1 after the stop means that the rest of the level's seven files still arrived.
    EXPECT_TRUE(device.StepUntil([&] { return owl == 1.0f; }));
    // Runs on a little, so that a wrongly started lamp would have time to reach the server.
    device.StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.Hits("/house/lamp/Icon.png"), 0);
}

TEST_F(Downloads, ReadsOfDownloadedLevelsWaitWhileTheCachedPicturesAreReleased)
{
    ServeWord("/owl", 12);
    App app(device);
    ASSERT_TRUE(DownloadLevel(app, "owl"));
    app.provider->ReleaseUsedSources();
    // Measured in scheduler time. The step of 0.1 is too short for the read to end; the next one,
    // of 0.25, brings the time to 0.35, past the 0.2 that must go by.
    double released = device.scheduler.Now();
    auto owl = app.provider->GetAsset<AnimalAssetData>("owl");
    device.scheduler.Step(0.1);
    EXPECT_FALSE(owl.Done());
    ASSERT_TRUE(device.StepUntil([&] { return owl.Done(); }));
    EXPECT_GE(device.scheduler.Now() - released, 0.2);
    EXPECT_NE(owl.Result()->AnimalSprite, nullptr);
}

TEST_F(Downloads, AtContentVersionZeroALevelNeverDownloadedIsNotPresent)
{
    // A file with no mark reads as 0, so simply comparing marks with the version would take every
    // missing file for a current one.
    device.config.values["assetsVersionKey"] = "0";
    App app(device);
    EXPECT_FALSE(app.provider->CheckAssetForExist<AnimalAssetData>("owl"));
    EXPECT_FALSE(app.provider->GetLoadedAssetsMap().contains("owl_AnimalMiniGame"));
    EXPECT_EQ(device.Await(app.provider->GetAsset<AnimalAssetData>("owl")), nullptr);
}

} // namespace
