/*
 * Covers three parts that bring remote media to the screen: the image loader with its disk cache,
 * the provider of cached remote assets, and the video view that loads clips by reference. The
 * first two run on a real device folder, and the loader on real HTTP as well. The video test
 * replaces the asset service and the video decoder with fakes and moves time by hand, frame by
 * frame, so it decides which clip finishes first.
 */
#include "ContentFixture.h"
#include "ContentServer.h"

#include "content/remote/RemoteAssetsProvider.h"
#include "content/remote/RemoteImageLoader.h"
#include "content/video/AddressableVideoPlayer.h"

#include "engine/app/Engine.h"
#include "engine/audio/SoundPool.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "platform/audio/NullAudio.h"
#include "platform/clock/Clocks.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace mibble;
using content::remote::RemoteImageLoader;

namespace {

TEST(RemoteImageLoader, HashesKeepPlusAndTurnSlashesIntoOnes)
{
    // The hash is used as a file name in the data folder, where a slash from Base64 would be taken
    // for a folder.
    EXPECT_EQ(RemoteImageLoader::GetHash("http://x/15"), "xpIK5wuU+WpKeDlx1BJ+MQ==");
}

TEST(RemoteImageLoader, OverlappingDownloadsAreEachCachedUnderTheirOwnAddress)
{
    fixtures::Device device;
    engine::PreferenceStore preferences(device.files, device.data.Path() / "preferences.json");
    RemoteImageLoader loader({device.http, device.files, device.codec, preferences}, device.data.Path());
    fixtures::ContentServer server;
    server.Set("/small.png", fixtures::PngFile(4, 4));
    server.Set("/large.png", fixtures::PngFile(8, 8));
    // Both in flight at once: each must land under its own address, whichever ends first.
    std::string small = server.Url() + "/small.png", large = server.Url() + "/large.png";
    // Both start before either is awaited, and the later one is awaited first. A loader that kept
    // a single current address would store one picture under the other's name; the widths 4 and 8
    // would show it.
    auto first = loader.GetTexture(small);
    auto second = loader.GetTexture(large);
    EXPECT_EQ(device.Await(std::move(second)).width, 8);
    EXPECT_EQ(device.Await(std::move(first)).width, 4);
    EXPECT_TRUE(loader.ImageCached(small));
    EXPECT_EQ(loader.LoadFromDisk(small).width, 4);
    EXPECT_EQ(loader.LoadFromDisk(large).width, 8);
    EXPECT_TRUE(std::filesystem::exists(device.data.Path() / RemoteImageLoader::GetHash(large)));

    auto missing = loader.GetTexture(server.Url() + "/missing.png");
    // The failure is held in the task and thrown when the result is asked for, so stepping to the
    // end does not throw.
    ASSERT_TRUE(device.StepUntil([&] { return missing.Done(); }));
    EXPECT_THROW(missing.Result(), std::runtime_error);
    // Cached: read from the folder, with no server at all.
    server.Stop();
    EXPECT_EQ(device.Await(loader.GetTexture(large)).width, 8);
    // Still 1 after the second read, so that one came from disk.
    EXPECT_EQ(server.Hits("/large.png"), 1);
}

TEST(RemoteAssetsProvider, GivesOnlyWhatIsCachedAndNothingBeforeItStarts)
{
    fixtures::Device device;
    engine::PreferenceStore preferences(device.files, device.data.Path() / "preferences.json");
    content::remote::RemoteAssetsProvider provider({device.http, device.files, preferences, device.codec, device.audio, nullptr, device.data.Path()});
    auto early = provider.GetSprite("art/never", true);
    // No scheduler step comes before this, so a request made before Initialize must have failed
    // already.
    EXPECT_THROW(early.Result(), std::logic_error);
    provider.Initialize();
    // Once started, an asset that is not cached gives an empty result and not an error.
    EXPECT_FALSE(device.Await(provider.GetSprite("art/never", true)));
    EXPECT_FALSE(device.Await(provider.GetAudioClip("sounds/never", false)));
}

// Clips the test hands out when it likes, by reference.
class HeldAssets final : public content::assets::IAssetsService {
public:
    // The key must have been acquired before, as its gate is created there.
    void Release(const std::string& key) { held[key]->SetResult(); }
    // Counts what is handed back, whichever container it is; it has nothing to do with the gates
    // that Release opens.
    void ReleaseContainer(const content::assets::AssetContainerBase&) override { ++released; }
    std::map<std::string, std::shared_ptr<engine::CompletionSource<>>> held;
    std::map<std::string, int> asked;
    int released = 0;
    engine::Container di;

protected:
    engine::Task<std::shared_ptr<content::assets::AssetContainerBase>> Acquire(content::assets::AssetReference reference, Maker make) override
    {
        // Counted before the wait, so a request shows even while its clip is held back.
        ++asked[reference.key];
        // The local pointer keeps the gate alive through the wait, even if another request for the
        // same key replaces the entry in held.
        auto gate = held[reference.key] = std::make_shared<engine::CompletionSource<>>();
        co_await *gate;
        // The file is named after the key, so the paths that the player opens tell which clip they
        // came from.
        co_return make(di, std::any(std::make_shared<content::video::VideoClip>(content::video::VideoClip{reference.key + ".mp4"})));
    }
};

// Opens nothing; it only notes which files the player asked for.
class NotingVideo final : public engine::IVideo {
public:
    std::unique_ptr<engine::IVideoStream> Open(const std::string& path) override
    {
        // Noted before the throw, so the list holds each file the player tried even though none
        // can play.
        opened.push_back(path);
        throw engine::MediaError("not a real video");
    }
    std::vector<std::string> opened;
};

TEST(AddressableVideoPlayer, TheSameClipLoadsOnceAndASlowEarlierClipNeverReplacesTheLatest)
{
    platform::VirtualClock clock{std::chrono::system_clock::time_point{}};
    engine::Engine engine(clock, nullptr, nullptr);
    engine.Scenes().Register("video", [](engine::Scene*) -> engine::Task<> { co_return; });
    engine::TaskScope loading;
    loading.Start(engine.Scenes().Load("video", engine::LoadMode::Single));
    // The frame lets the scene finish loading, since the view's nodes are added to its root below.
    engine.Frame(0.1);
    HeldAssets assets;
    NotingVideo video;
    platform::NullAudio audio;
    engine::SoundPool sounds(audio);
    engine::VideoPlayer player(video, sounds, engine::MixerGroup::Effects);
    auto& node = engine.Scenes().Find("video")->Root().AddChild("Video");
    auto& busy = node.AddChild("Busy");
    auto& view = node.Add<content::video::AddressableVideoPlayer>(player, assets, &busy);
    engine.Frame(0.1);

    engine::TaskScope calls;
    calls.Start(view.Load({"clips/old"}));
    // The first load is still held back here, so the second must join it or be dropped: asking
    // again would make the count 2.
    calls.Start(view.Load({"clips/old"}));
    EXPECT_EQ(assets.asked["clips/old"], 1);
    EXPECT_TRUE(busy.ActiveSelf());
    calls.Start(view.Load({"clips/new"}));
    // The clips finish in the opposite order to their requests. The old one ends last and must not
    // be opened, so new.mp4 stays the one file noted.
    assets.Release("clips/new");
    engine.Frame(0.1);
    assets.Release("clips/old");
    engine.Frame(0.1);
    EXPECT_EQ(video.opened, std::vector<std::string>{"clips/new.mp4"});
    // The busy node goes off although opening the video failed, so an error does not leave it
    // showing.
    EXPECT_FALSE(busy.ActiveSelf());
    node.Destroy();
    engine.Frame(0.1);
    // One for each clip, the replaced one included; the repeated load of the old clip adds none.
    EXPECT_EQ(assets.released, 2) << "the view gives its clips back when it goes";
}

} // namespace
