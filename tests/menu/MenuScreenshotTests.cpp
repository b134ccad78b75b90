// The menu as the child sees it, drawn from the pack at three screen shapes.
#include "menu/MenuWorld.h"
#include "platform/text/SdlFonts.h"
#include "support/ShotWorld.h"
#include "engine/json/Json.h"
#include "engine/text/Typeface.h"
#include "ui/theme/Theme.h"

#include <gtest/gtest.h>

namespace mibble::menu {
namespace {

using namespace testing;

// Every level of the pack is present, but for those a test marks as downloading.
class PackAssets : public FakeAssets {
public:
    explicit PackAssets(engine::Pictures& pictures) : _pictures(pictures) {}
    // A level marked as downloading is missing even if the pack has it; otherwise a level is
    // present when Path finds a picture for it. The modifier plays no part.
    bool CheckAssetForExist(AssetType type, const std::string& level, const std::string&) override
    {
        return !downloading.contains(level) && !Path(type, level).empty();
    }
    engine::Task<engine::SpriteRef> GetTilePicture(AssetType type, std::string level, std::string) override
    {
        // Does not wait, so framesPerFetch has no effect here and the picture is there within the
        // call.
        std::string path = Path(type, level);
        co_return path.empty() ? nullptr : _pictures.Load(path);
    }
    std::set<std::string> downloading;

private:
    // Gives the first candidate the pack holds, or an empty path, which the two callers take as
    // missing. For the default types a level's own icon comes before the one in DefaultAssets. The
    // spelling differs by type, "MenuIcon" for letters and "menuIcon" for numbers.
    std::string Path(AssetType type, const std::string& level)
    {
        std::vector<std::string> paths;
        switch (type) {
        case AssetType::Letter: paths = {"Resources/Letters/" + level + "/MenuIcon"}; break;
        case AssetType::Number: paths = {"Resources/Numbers/" + level + "/menuIcon"}; break;
        case AssetType::Color: paths = {"Resources/Colors/" + level + "/Icon1"}; break;
        default: paths = {"Resources/LevelAssets/" + level + "/icon", "Resources/DefaultAssets/" + level + "/icon"};
        }
        for (auto& path : paths)
            if (_pictures.Exists(path))
                return path;
        return {};
    }
    engine::Pictures& _pictures;
};

// Gives the screenshot world a Frame call like that of UiWorld, so the same MenuScene template can
// be built on it.
struct ShotMenuWorld : test_support::ShotWorld {
    using ShotWorld::ShotWorld;
    void Frame(int frames = 1) { Run(frames); }
    // Must stay above `face`, which is made from it.
    platform::SdlFonts fonts;
    std::shared_ptr<engine::Typeface> face =
        std::make_shared<engine::Typeface>(fonts, std::string(MIBBLE_TEST_PACK) + "/" + ui::theme::type::Font);
};

TEST(MenuScreenshot, RowsOfTilesOverTheMenuWallAtThreeSizes)
{
    // Wide, nearly square and very wide: 16:9, 4:3 and 20:9. World, assets and scene are made anew
    // for each, so nothing carries over from one size to the next.
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}}) {
        ShotMenuWorld world(size);
        // The menu has a wall of its own.
        world.Root().Find("Sky")->Destroy();
        world.Root().Find("Floor")->Destroy();
        test_support::PackPictures pictures(&world.display);
        PackAssets assets(pictures.pictures);
        // Marked before Build, so that the tile is bound as a missing level and listens for its
        // download.
        assets.downloading = {"dog"};
        MenuScene<ShotMenuWorld> scene(world, world.display, world.engine, assets);
        auto bytes = pictures.files.Read(std::string(MIBBLE_TEST_PACK) + "/config/remote_defaults.json");
        auto defaults = engine::json::Parse(std::string(bytes.begin(), bytes.end()));
        // Topics and levels are taken from the pack's own configuration, in its order; a missing
        // key throws and ends the test.
        for (auto& entry : defaults.at("miniGameLevelDataSet"))
            scene.order.levels.push_back(engine::json::FromJson<content::MiniGameLevelData>(entry));
        // Turned back into text, since the remote configuration holds strings that the menu parses
        // itself.
        scene.remote.values["mainMenuRowTexts"] = defaults.at("mainMenuRowTexts").dump();
        scene.Build();
        world.Run(60);
        // Stops at 0.4 and never reaches 1, so the tile is still loading when the pictures are
        // taken. The two frames after it let the new figure be drawn.
        assets.Progress("dog_AnimalMiniGame", 0.4f);
        world.Run(2);
        engine::Image shot = world.Shot();
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        test_support::SaveShot(pictures.codec, shot, "menu-" + tag);
        // The cream wall above the first row.
        EXPECT_GT(test_support::Share(shot, {0, 0, 20, 10}, ui::theme::colors::Cream), 0.8f) << tag;
        // Further down, the word rows and a tile whose level is on its way.
        scene.Screen().ParentScroll().SetNormalizedPosition({0, 0.62f});
        world.Run(2);
        test_support::SaveShot(pictures.codec, world.Shot(), "menu-words-" + tag);
    }
}

} // namespace
} // namespace mibble::menu
