#include "ContentFixture.h"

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
#include <httplib.h>

#include <map>
#include <thread>

using namespace mibble;
using content::remote::RemoteImageLoader;

namespace {

TEST(RemoteImageLoader, HashesKeepPlusAndTurnSlashesIntoOnes)
{
    EXPECT_EQ(RemoteImageLoader::GetHash("http://x/15"), "xpIK5wuU+WpKeDlx1BJ+MQ==");
}

// Two pictures of different sizes, the first one slow, and a missing one.
struct PictureServer {
    PictureServer()
    {
        server.Get("/slow.png", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content(fixtures::PngFile(4, 4), "image/png");
        });
        server.Get("/fast.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(fixtures::PngFile(8, 8), "image/png");
        });
        // One request a connection, so that stopping never waits for an idle one.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~PictureServer()
    {
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

TEST(RemoteImageLoader, OverlappingDownloadsAreEachCachedUnderTheirOwnAddress)
{
    fixtures::Device device;
    engine::PreferenceStore preferences(device.files, device.data.Path() / "preferences.json");
    RemoteImageLoader loader({device.http, device.files, device.codec, preferences}, device.data.Path());
    PictureServer server;
    std::string slow = server.Url("/slow.png"), fast = server.Url("/fast.png");
    auto first = loader.GetTexture(slow);
    auto second = loader.GetTexture(fast);
    EXPECT_EQ(device.Await(std::move(second)).width, 8);
    EXPECT_EQ(device.Await(std::move(first)).width, 4);
    EXPECT_TRUE(loader.ImageCached(slow));
    EXPECT_EQ(loader.LoadFromDisk(slow).width, 4);
    EXPECT_EQ(loader.LoadFromDisk(fast).width, 8);
    EXPECT_TRUE(std::filesystem::exists(device.data.Path() / RemoteImageLoader::GetHash(fast)));

    // Cached: read from the folder, with no server at all.
    server.server.stop();
    EXPECT_EQ(device.Await(loader.GetTexture(fast)).width, 8);
    auto missing = loader.GetTexture(server.Url("/missing.png"));
    ASSERT_TRUE(device.StepUntil([&] { return missing.Done(); }));
    EXPECT_THROW(missing.Result(), std::runtime_error);
}

TEST(RemoteAssetsProvider, GivesOnlyWhatIsCachedAndNothingBeforeItStarts)
{
    fixtures::Device device;
    engine::PreferenceStore preferences(device.files, device.data.Path() / "preferences.json");
    content::remote::RemoteAssetsProvider provider({device.http, device.files, preferences, device.codec, device.audio, nullptr, device.data.Path()});
    auto early = provider.GetSprite("art/never", true);
    EXPECT_THROW(early.Result(), std::logic_error);
    provider.Initialize();
    EXPECT_FALSE(device.Await(provider.GetSprite("art/never", true)));
    EXPECT_FALSE(device.Await(provider.GetAudioClip("sounds/never", false)));
}

// Clips the test hands out when it likes, by reference.
class HeldAssets final : public content::assets::IAssetsService {
public:
    void Release(const std::string& key) { held[key]->SetResult(); }
    void ReleaseContainer(const content::assets::AssetContainerBase&) override { ++released; }
    std::map<std::string, std::shared_ptr<engine::CompletionSource<>>> held;
    std::map<std::string, int> asked;
    int released = 0;
    engine::Container di;

protected:
    engine::Task<std::shared_ptr<content::assets::AssetContainerBase>> Acquire(content::assets::AssetReference reference, Maker make) override
    {
        ++asked[reference.key];
        auto gate = held[reference.key] = std::make_shared<engine::CompletionSource<>>();
        co_await *gate;
        co_return make(di, std::any(std::make_shared<content::video::VideoClip>(content::video::VideoClip{reference.key + ".mp4"})));
    }
};

// Opens nothing; it only notes which files the player asked for.
class NotingVideo final : public engine::IVideo {
public:
    std::unique_ptr<engine::IVideoStream> Open(const std::string& path) override
    {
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
    calls.Start(view.Load({"clips/old"}));
    EXPECT_EQ(assets.asked["clips/old"], 1);
    EXPECT_TRUE(busy.ActiveSelf());
    calls.Start(view.Load({"clips/new"}));
    assets.Release("clips/new");
    engine.Frame(0.1);
    assets.Release("clips/old");
    engine.Frame(0.1);
    EXPECT_EQ(video.opened, std::vector<std::string>{"clips/new.mp4"});
    EXPECT_FALSE(busy.ActiveSelf());
    node.Destroy();
    engine.Frame(0.1);
    EXPECT_EQ(assets.released, 2) << "the view gives its clips back when it goes";
}

} // namespace
