/*
 * Checks SavingService over a real PreferenceStore in a temporary folder, following values from a
 * live package to its stored JSON text and back. The service keeps each package under the
 * "savedKeys/" prefix. Restart drops both service and store and builds them again on the same
 * preferences.json, so that only what reached the disk carries over. Saving is triggered by Save,
 * by Dispose or by raising the focus and quit lists of the lifecycle. Log lines from Warning
 * upwards are collected, so a test can count the complaints about unreadable or unwritable data.
 */
#include "../../platform/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "services/saving/SavingService.h"

#include <gtest/gtest.h>
#include <vector>

namespace demo {

// The value 4 leaves a gap, so a stored number can be told from a position in the list:
// LetterMiniGame is third but is saved as 4.
enum class Game { Recommended = 0, AnimalMiniGame = 1, LetterMiniGame = 4 };
MIBBLE_ENUM(Game, Recommended, AnimalMiniGame, LetterMiniGame)

struct SavedGame {
    Game game = Game::Recommended;
    std::string level;
    int stageIndex = 0;
};
MIBBLE_RECORD(SavedGame, game, level, stageIndex)

} // namespace demo

using namespace mibble;
using namespace mibble::services::saving;
using demo::Game;
using demo::SavedGame;

namespace {

// Lets a test play the platform: raising focus with false means focus was lost, and raising quit
// means an orderly end.
struct FakeLifecycle : ILifecycleEvents {
    engine::Subscription OnFocusChanged(std::function<void(bool)> handler) override { return focus.Add(std::move(handler)); }
    engine::Subscription OnQuit(std::function<void()> handler) override { return quit.Add(std::move(handler)); }
    utils::ListenerList<bool> focus;
    utils::ListenerList<> quit;
};

struct SavingServices : ::testing::Test {
    SavingServices()
    {
        // Runs after the member initialisers, so whatever the first store and service log while
        // being built is not collected.
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning)
                warnings.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it must be taken out before the members go; otherwise a
    // line logged during their destruction would be appended to a dead vector.
    ~SavingServices() override { engine::Log::SetSink(previousSink); }

    // A new start of the app over the same data folder.
    void Restart()
    {
        // The service is built over the store, so it has to go first: assigning the new store
        // destroys the old one.
        service.reset();
        store = std::make_unique<engine::PreferenceStore>(files, folder / "preferences.json");
        service = std::make_unique<SavingService>(*store, lifecycle);
    }
    // An empty result is how the tests recognise a key that has not been written yet.
    std::string Stored(const std::string& key) { return store->GetString("savedKeys/" + key); }

    engine::Log::Sink previousSink;
    std::vector<std::string> warnings;
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    FakeLifecycle lifecycle;
    // Declared after the folder and files it uses and before the service that uses it, so
    // destruction runs service, store, files, folder.
    std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::PreferenceStore>(files, folder / "preferences.json");
    std::unique_ptr<SavingService> service = std::make_unique<SavingService>(*store, lifecycle);
};

TEST_F(SavingServices, PackageIsLiveAndReachesDiskOnFocusLoss)
{
    auto& package = service->GetPackage<bool>("OnBoardingCompleted", false);
    EXPECT_FALSE(package.Item);
    // The package is already live, so the second default, true, is ignored and the same object
    // comes back.
    EXPECT_EQ(&service->GetPackage<bool>("OnBoardingCompleted", true), &package);
    package.Item = true;
    // Gaining focus writes nothing; only the loss below does.
    lifecycle.focus.Raise(true);
    EXPECT_EQ(Stored("OnBoardingCompleted"), "");
    lifecycle.focus.Raise(false);
    EXPECT_EQ(Stored("OnBoardingCompleted"), R"({"$type":"SaveContainer<bool>","Item":true})");

    Restart();
    // The default here is false, so true can only have come from the file.
    EXPECT_TRUE(service->GetPackage<bool>("OnBoardingCompleted", false).Item);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SavingServices, ListsMapsAndRecordsCarryTheirTags)
{
    service->GetPackage<std::vector<SavedGame>>("miniGameProgress", {}).Item = {{Game::LetterMiniGame, "a", 2}};
    service->GetPackage<std::map<Game, std::string>>("names", {}).Item = {{Game::AnimalMiniGame, "cat"}};
    service->Save();
    auto progress = engine::json::Parse(Stored("miniGameProgress"))["Item"];
    EXPECT_EQ(progress["$type"], "List<demo::SavedGame>");
    EXPECT_EQ(progress["$values"][0].dump(), R"({"$type":"demo::SavedGame","game":4,"level":"a","stageIndex":2})");
    // As a map key the enum is written by name, while as a record field above it is written as its
    // number.
    EXPECT_EQ(engine::json::Parse(Stored("names"))["Item"].dump(), R"({"$type":"Map<demo::Game,string>","AnimalMiniGame":"cat"})");

    Restart();
    auto& back = service->GetPackage<std::vector<SavedGame>>("miniGameProgress", {}).Item;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].game, Game::LetterMiniGame);
    EXPECT_EQ(back[0].stageIndex, 2);
    using Names = std::map<Game, std::string>;
    EXPECT_EQ(service->GetPackage<Names>("names", {}).Item.at(Game::AnimalMiniGame), "cat");
}

TEST_F(SavingServices, UnreadableOrOtherTypedTextGivesAFreshPackageAndIsKeptUntilReplaced)
{
    service->GetPackage<int>("count", 0).Item = 3;
    service->GetPackage<int>("other type", 0).Item = 4;
    service->Save();
    // Written past the service, straight into the store, to plant texts that do not parse as JSON.
    store->SetString("savedKeys/corrupt", "{not json");
    store->SetString("savedKeys/untouched", "{also not json");
    // The comma-separated list of keys that Bootstrap goes through. It is set after Save so that
    // this version, with the two planted keys, is the one that reaches the disk.
    store->SetString("savedKeys/__dic_keys__", "count,other type,corrupt,untouched");
    store->Save();
    Restart();
    EXPECT_TRUE(service->Bootstrap().Done());
    // One warning each for "corrupt" and "untouched"; "other type" holds valid JSON and raises
    // none until it is asked for as a bool.
    EXPECT_EQ(warnings.size(), 2u);

    EXPECT_EQ(service->GetPackage<int>("count", 0).Item, 3);
    EXPECT_EQ(service->GetPackage<bool>("other type", true).Item, true);
    EXPECT_EQ(service->GetPackage<std::string>("corrupt", "x").Item, "x");
    // Two more over the three requests above: "count" reads back as 3, while the other two fall
    // back to their defaults.
    EXPECT_EQ(warnings.size(), 4u);
    // Asking for a live package as another type keeps the first holder's package alive.
    auto& first = service->GetPackage<int>("count", 0);
    EXPECT_EQ(service->GetPackage<std::string>("count", "y").Item, "y");
    // The reference must still be valid after the string package took over the key. The 9 is not
    // saved, since Save writes the package that holds the key now.
    first.Item = 9;

    service->Save();
    EXPECT_EQ(Stored("other type"), R"({"$type":"SaveContainer<bool>","Item":true})");
    EXPECT_EQ(Stored("corrupt"), R"({"$type":"SaveContainer<string>","Item":"x"})");
    EXPECT_EQ(Stored("count"), R"({"$type":"SaveContainer<string>","Item":"y"})");
    // Listed but not requested through GetPackage, so Save leaves its text as it was.
    EXPECT_EQ(Stored("untouched"), "{also not json");
}

TEST_F(SavingServices, PackageThatCannotBeWrittenKeepsItsPreviousText)
{
    auto& name = service->GetPackage<std::string>("name", "Ada");
    auto& other = service->GetPackage<int>("other", 1);
    service->Save();
    // These bytes are not valid UTF-8, so the string cannot be turned into JSON text.
    name.Item = "\xff\xfe";
    other.Item = 2;
    service->Save();
    EXPECT_EQ(Stored("name"), R"({"$type":"SaveContainer<string>","Item":"Ada"})");
    // One package failing does not hold back the others: 2 is stored and the store is flushed, at
    // the cost of one warning.
    EXPECT_EQ(Stored("other"), R"({"$type":"SaveContainer<int32>","Item":2})");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(store->Unsaved());
}

TEST_F(SavingServices, OrderlyQuitSavesAndLaterQuitHandlersReachTheDisk)
{
    EXPECT_TRUE(service->Bootstrap().Done());
    // A second Bootstrap must not listen to the quit twice; the single save counted after one quit
    // below shows it does not.
    EXPECT_TRUE(service->Bootstrap().Done());
    EXPECT_EQ(lifecycle.quit.Empty(), false);
    int saves = 0;
    auto counting = service->OnBeforeSave().AddListener([&] { ++saves; });
    auto& package = service->GetPackage<int>("level", 0);
    package.Item = 5;
    // Added after the service's own handler, and changes both the store and the package while the
    // quit is under way.
    auto later = lifecycle.quit.Add([&] {
        store->SetString("APP_SESSION/TIME_ON_QUIT", "100");
        package.Item = 6;
    });
    lifecycle.quit.Raise();
    EXPECT_EQ(saves, 1);
    // The second save, which takes the 6 and the time set during the quit to disk.
    service->Dispose();
    EXPECT_EQ(saves, 2);

    Restart();
    EXPECT_EQ(service->GetPackage<int>("level", 0).Item, 6);
    EXPECT_EQ(store->GetString("APP_SESSION/TIME_ON_QUIT"), "100");
}

TEST_F(SavingServices, KeysCannotHoldTheListSeparator)
{
    // Keys are kept joined by commas, so "a,b" would read back as two keys, "a" and "b".
    EXPECT_THROW(service->GetPackage<int>("a,b", 0), std::invalid_argument);
}

} // namespace
