/*
 * Drives the whole app by text commands, as a script would, and checks the JSON answers. Each test
 * builds a Driver on its own data folder, sends it lines through `Execute` and reads `ok`,
 * `error`, `scene` or the node tree from the reply. Many first send `play 11` to get through the
 * first run to the main menu. A data folder serves one Driver at a time, so a test that starts the
 * app twice has to end the first one before the second.
 */
#include "Driver.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mibble;

namespace {

// Keeps everything a test writes under one temporary folder that is emptied before and after it.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        // The folder is removed first in case an earlier process with the same id left something
        // behind.
        _data = std::filesystem::temp_directory_path() / ("mibble-drive-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_data);
    }
    void TearDown() override { std::filesystem::remove_all(_data); }

    // The name picks the data folder, so using it again means the same install and a new name
    // means a first run. The settings file is shared by all names within a test. The window is
    // 1024x768, which the monkey test relies on for its limits.
    app::AppOptions Options(const std::string& name)
    {
        app::AppOptions options;
        options.dataDir = _data / name;
        options.settingsFile = _data / "settings.json";
        app::ResolveAppOptions(options, "1024x768", TEST_BINARY);
        return options;
    }

    // Runs a script in an app of its own, with a fixed seed and start time, and returns each
    // answer as text, so that two runs can be compared as a whole. The driver is gone when this
    // returns.
    std::vector<std::string> Play(const std::string& name, std::uint64_t seed, const std::vector<std::string>& script)
    {
        drive::Driver driver(Options(name), {seed, "2026-01-31T09:00:00", {}});
        std::vector<std::string> answers;
        for (auto& line : script)
            answers.push_back(driver.Execute(line).dump());
        return answers;
    }

    std::filesystem::path _data;
};

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSameAnswersTwice)
{
    std::vector<std::string> script = {"wait 1", "monkey 20", "tree", "wait 2.5", "tap 10 10", "tree"};
    // Two folder names, so the second run does not start from what the first one saved.
    auto first = Play("first", 7, script);
    auto second = Play("second", 7, script);
    EXPECT_EQ(first, second);
    auto last = nlohmann::json::parse(first.back());
    // The waits and the monkey add up to 1 + 20 + 2.5 = 23.5 seconds, the least the clock can
    // show.
    EXPECT_TRUE(last["ok"]);
    // The monkey finishes the gesture it has begun, so it may run a little over its time.
    EXPECT_GE(last["time"].get<double>(), 23.5);
    EXPECT_LT(last["time"].get<double>(), 27.0);
}

TEST_F(DriverTest, AFailedCommandSaysWhyAndIsCounted)
{
    drive::Driver driver(Options("errors"), {});
    // Unknown commands, bad or missing arguments, a size that is refused and a node that never
    // shows: each gives an answer with a reason and throws nothing, and the app goes on working
    // afterwards.
    for (const char* line : {"bogus", "tap nowhere-at-all", "resize 12x12", "until NoSuchThing 1", "wait x",
                             "say /no/such/recording.wav", "say"}) {
        auto answer = driver.Execute(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_FALSE(answer["error"].get<std::string>().empty()) << line;
    }
    EXPECT_EQ(driver.Failures(), 7);
    EXPECT_TRUE(driver.Execute("wait 0.5")["ok"]);
}

TEST_F(DriverTest, StartUpShowsTheLoadingScreenWithMibble)
{
    drive::Driver driver(Options("boot"), {});
    // The number is how many seconds to wait for the node at most.
    EXPECT_TRUE(driver.Execute("until Status 5")["ok"]);
    auto tree = driver.Execute("tree");
    std::map<std::string, std::string> shown;
    // Nodes may share a name; the map then keeps the text of the last one.
    for (auto& node : tree["nodes"])
        shown[node["name"].get<std::string>()] = node["text"].get<std::string>();
    EXPECT_EQ(shown["Status"], "Getting everything ready");
    EXPECT_TRUE(shown.contains("body")) << "Mibble stands in the meadow";
    EXPECT_TRUE(shown.contains("Fill")) << "the progress bar";
}

TEST_F(DriverTest, LevelsListsEveryTopicsLevelsOnceStartUpHasRead)
{
    drive::Driver driver(Options("levels"), {});
    // The levels are read during start-up, so asking right away could find the lists incomplete.
    driver.Wait(6);
    auto levels = driver.Execute("levels")["levels"];
    EXPECT_EQ(levels["LetterMiniGame"].size(), 26u);
    EXPECT_EQ(levels["NumberMiniGame"].size(), 10u);
    EXPECT_EQ(levels["FigureMiniGame"].size(), 8u);
    EXPECT_GE(levels["AnimalMiniGame"].size(), 30u);
    EXPECT_FALSE(levels.contains("Recommended"));
}

TEST_F(DriverTest, AQuitAtTheEndKeepsTheFirstRunForTheNextStart)
{
    {
        // The inner block ends this driver before the next one opens the same folder, which would
        // be refused otherwise.
        drive::Driver driver(Options("quit"), {});
        ASSERT_TRUE(driver.Execute("play 11")["ok"]);
        driver.Quit();
    }
    drive::Driver again(Options("quit"), {});
    // Nothing is tapped here, so the menu can only come up if the first run was saved as finished.
    EXPECT_TRUE(again.Execute("until MainMenuScreen 20")["ok"]);
}

TEST_F(DriverTest, PlayUntilANodeStopsAsSoonAsItShows)
{
    drive::Driver driver(Options("until"), {});
    ASSERT_TRUE(driver.Execute("until OnBoarding 60")["ok"]);
    ASSERT_TRUE(driver.Execute("play until GirlButton")["ok"]);
    // With 0.1 seconds this is close to asking whether the node is there right now.
    EXPECT_TRUE(driver.Execute("until GirlButton 0.1")["ok"]) << "the gender question is shown, not yet answered";
    auto answer = driver.Execute("play 1");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_FALSE(driver.Execute("until GirlButton 0.1")["ok"]) << "and the next play answers it";
}

TEST_F(DriverTest, HomeReachesTheMenuFromTheMenuAStageOrThePauseScreen)
{
    drive::Driver driver(Options("home"), {});
    ASSERT_TRUE(driver.Execute("play 11")["ok"]);
    ASSERT_TRUE(driver.Execute("until MainMenuScreen 30")["ok"]);
    // Wherever a monkey leaves the finger, home ends at a menu that takes taps.
    std::vector<std::string> game = {"open NumberMiniGame 1", "until HomeButton 30"};
    // `HomeButton` in a stage opens the pause screen, and `MenuButton` shows that it is up.
    std::vector<std::string> paused = {"open NumberMiniGame 1", "until HomeButton 30", "wait 1", "tap HomeButton", "until MenuButton 5"};
    // The empty list stands for the menu itself. Each round starts where the `home` before it
    // ended, so a failed one would spoil the next.
    for (const auto& steps : {std::vector<std::string>{}, game, paused}) {
        for (auto& line : steps)
            ASSERT_TRUE(driver.Execute(line)["ok"]) << line;
        auto answer = driver.Execute("home");
        EXPECT_TRUE(answer["ok"]) << steps.size() << " steps in: " << answer.dump();
        EXPECT_EQ(answer["scene"], "Main");
    }
}

TEST_F(DriverTest, AResizeLaysOutAndDrawsAtTheNewSize)
{
    drive::Driver driver(Options("resize"), {});
    ASSERT_TRUE(driver.Execute("play 11")["ok"]);
    ASSERT_TRUE(driver.Execute("until MainMenuScreen 30")["ok"]);
    // Right edge of the menu's wall: `rect` holds x first and the width third. It gives -1 when
    // there is no such node, which cannot pass the check after the resize.
    auto wallRight = [&] {
        auto tree = driver.Execute("tree");
        for (auto& node : tree["nodes"])
            if (node["name"] == "wall")
                return node["rect"][0].get<int>() + node["rect"][2].get<int>();
        return -1;
    };
    EXPECT_LT(wallRight(), 1600);
    ASSERT_TRUE(driver.Execute("resize 1600x720")["ok"]);
    // Gives the layout time to follow the new size before it is measured.
    ASSERT_TRUE(driver.Execute("wait 1")["ok"]);
    EXPECT_GE(wallRight(), 1600) << "the menu's wall reaches the new right edge";
    auto shot = _data / "wide.png";
    ASSERT_TRUE(driver.Execute("shot " + shot.string())["ok"]);
    // A PNG's header holds its width and height, big-endian, from byte 16.
    std::ifstream png(shot, std::ios::binary);
    // Bytes 0 to 23 take in the signature, the first chunk's length and type, and the two sizes.
    // Zeroed, so a file that cannot be read gives 0 and fails the checks.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // 1600 is stored as 0, 0, 6, 64, and 6 * 256 + 64 gives it back. The bytes have to be
    // unsigned: 720 ends in 208, which a signed char would turn negative.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(word(16), 1600);
    EXPECT_EQ(word(20), 720);
}

TEST_F(DriverTest, TheMonkeyTouchesOnlyWhatIsOnTheScreen)
{
    drive::Driver driver(Options("monkey"), {5, "2026-01-31T09:00:00", {}});
    ASSERT_TRUE(driver.Execute("play 11")["ok"]);
    // The menu's last row rests partly below the screen's edge; a finger cannot press what lies beyond it.
    ASSERT_TRUE(driver.Execute("until MainMenuScreen 30")["ok"]);
    int touches = 0;
    std::vector<std::string> outside;
    // The handler writes to `touches` and `outside` by reference, so both are declared before
    // `watch` and outlive it.
    auto watch = driver.App().Engine().OnEvent([&](const engine::WindowEvent& event) {
        if (auto* pointer = std::get_if<engine::PointerEvent>(&event)) {
            ++touches;
            // The limits are the window size set in `Options` and have to change with it. A touch
            // exactly on an edge counts as inside.
            if (pointer->x < 0 || pointer->x > 1024 || pointer->y < 0 || pointer->y > 768)
                outside.push_back(std::to_string(pointer->x) + "," + std::to_string(pointer->y));
        }
    });
    ASSERT_TRUE(driver.Execute("monkey 90")["ok"]);
    // Without this the test would also pass if the monkey did nothing.
    EXPECT_GT(touches, 100);
    // Compared with an empty list, not by size, so a failure prints the stray coordinates.
    EXPECT_EQ(outside, std::vector<std::string>{});
}

TEST_F(DriverTest, ASecondInstanceOnTheSameDataFolderIsRefused)
{
    drive::Driver first(Options("shared"), {});
    // `first` is still alive here and holds the folder; the refusal comes from the constructor.
    EXPECT_THROW(drive::Driver(Options("shared"), {}), std::runtime_error);
}

} // namespace
