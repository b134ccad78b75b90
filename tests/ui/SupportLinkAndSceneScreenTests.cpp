/*
 * Checks links whose address comes from remote configuration, and screens that load a scene when
 * they become active. The link tests inject a fake configuration through Construct and collect
 * opened addresses in a vector, so no browser is started. The scene test replaces the scene
 * service with a set of names and counts loads beside calls to the pusher's callback.
 */
#include "../engine/UiFixture.h"
#include "services/ServiceFakes.h"

#include "ui/components/links/URLComponent.h"
#include "ui/screens/scene/SceneScreen.h"

#include "services/scenes/IScenesService.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"

#include <gtest/gtest.h>

namespace mibble::ui {
namespace {

using components::SupportURL;
using components::URLComponent;

TEST(URLComponent, OnlyAWebAddressFromRemoteConfigurationIsOpened)
{
    struct Case {
        std::string value;
        bool opens;
    };
    const Case cases[] = {
        {"https://mibble.app/terms", true},
        {"HTTP://mibble.app/privacy?lang=en", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:help@mibble.app", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://mibble.app/a b", false},
        {"https://mibble.app/\n; rm -rf ~", false},
        {"-https://mibble.app", false},
        {"/usr/bin/xterm", false},
    };
    for (const Case& c : cases) {
        engine::testing::UiWorld world;
        fixtures::FakeRemoteConfig remote;
        remote.values["privacy_policy"] = c.value;
        auto& node = world.AddRect(world.Root(), "Link", {0, 0}, {200, 100}).GetNode();
        node.Add<engine::Picture>();
        std::vector<std::string> opened;
        auto& link = node.Add<URLComponent>(SupportURL::PrivacyPolicy, node.Add<engine::Button>(),
                                            [&opened](const std::string& url) { opened.push_back(url); });
        link.Construct(remote);
        // Changed after Construct and before the tap, so a link that read the configuration on
        // each press would open the wrong address.
        remote.values["privacy_policy"] = "https://changed.later";
        world.Frame();
        // The link is centred on the 1280x720 screen, which puts this point in its middle.
        world.Tap(640, 360);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.value;
        if (c.opens)
            EXPECT_EQ(opened[0], c.value) << "read once, when injected";
    }
}

TEST(URLComponent, EachDocumentHasItsKey)
{
    fixtures::FakeRemoteConfig remote;
    remote.values = {{"terms_of_use", "https://t"}, {"privacy_policy", "https://p"}, {"billingTerms", "https://b"}};
    engine::testing::UiWorld world;
    auto& button = world.Root().Add<engine::Button>();
    for (auto [url, expected] : {std::pair{SupportURL::TermsOfUse, "https://t"}, {SupportURL::PrivacyPolicy, "https://p"}, {SupportURL::BillingTerms, "https://b"}}) {
        // The opener is left empty because nothing is pressed; only the address stored by
        // Construct is read.
        URLComponent link(url, button, {});
        link.Construct(remote);
        EXPECT_EQ(link.UrlData(), expected);
    }
}

class Scenes final : public services::scenes::IScenesService {
public:
    bool IsLoaded(const std::string& sceneName) const override { return loaded.contains(sceneName); }
    engine::Task<> LoadScene(std::string sceneName, engine::LoadMode) override
    {
        // Counts each call, even for a scene that is already loaded, so a needless load would show
        // in the test.
        ++loads;
        loaded.insert(sceneName);
        co_return;
    }
    engine::Task<> UnloadScene(std::string sceneName) override
    {
        loaded.erase(sceneName);
        co_return;
    }
    std::set<std::string> loaded;
    int loads = 0;
};

struct ParentsCorner final : SceneScreen {
    using SceneScreen::SceneScreen;
    std::string SceneName() const override { return "ParentsCorner"; }
};

TEST(SceneScreen, LoadsItsSceneOnlyWhenItIsNotLoadedAndThenTellsThePusher)
{
    engine::testing::UiWorld world;
    Scenes scenes;
    engine::Container container;
    int told = 0;
    // The decorator puts the callback into the container and SceneLoadedFrom takes it out again,
    // so the decorator must run before the screen is created.
    SceneScreen::GetContextDecorator([&told] { ++told; })(container);
    auto& screen = world.Root().Add<ParentsCorner>(scenes, SceneScreen::SceneLoadedFrom(container));
    screen.OnBecameActive({});
    world.Frame();
    EXPECT_EQ(scenes.loads, 1);
    EXPECT_EQ(told, 1);
    screen.OnBecameActive({});
    world.Frame();
    EXPECT_EQ(scenes.loads, 1) << "already loaded: no load and no call";
    EXPECT_EQ(told, 1);
    // Emptying the set makes the scene count as unloaded, so the next activation loads it and
    // calls back a second time.
    scenes.loaded.clear();
    screen.OnBecameActive({});
    world.Frame();
    EXPECT_EQ(scenes.loads, 2);
    EXPECT_EQ(told, 2);
}

} // namespace
} // namespace mibble::ui
