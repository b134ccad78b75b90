/*
 * Checks session counting, version migrations and the recorded quit time on one preference store
 * that lasts through several simulated starts. Each Start makes a new AppSessionService and a
 * short-lived Migrator over that store, so the session number, the installed version and the marks
 * of finished migrations carry over while the objects do not. Tests fire app signals on the shared
 * bus by hand and compare recorded times with the engine's clock.
 */
#include "../../platform/TempFolder.h"
#include "../ServiceFakes.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "services/app_state/AppStateSignals.h"
#include "services/session/AppSessionService.h"
#include "services/session/migrations/Migrator.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace mibble;
using namespace mibble::services::session;

namespace sample {

// The namespace and type name form the key of its finished mark, "sample.CountingMigration", so
// renaming either changes the key.
struct CountingMigration : Migration {
    explicit CountingMigration(int& runs, bool fails = false)
        : runs(runs)
        , fails(fails)
    {
    }
    Version TargetVersion() const override { return { 1, 3 }; }
    void Migrate() override
    {
        // Counted before the throw, so a failed attempt counts as a run too.
        ++runs;
        if (fails)
            throw std::runtime_error("migration failed");
    }
    // A reference to the fixture's counter, since the Migrator owns the migration and destroys it
    // at the end of Start.
    int& runs;
    bool fails;
};

} // namespace sample

namespace {

using std::chrono::milliseconds;

struct Sessions : ::testing::Test {
    // One start of the app: counts the session and runs the migrations, as start-up does.
    void Start(const std::string& appVersion, bool failingMigration = false)
    {
        session = std::make_unique<AppSessionService>(bus, store, running.clock);
        // Counts the session, so it must come before the number is read for the Migrator.
        session->Bootstrap();
        std::vector<std::unique_ptr<Migration>> migrations;
        migrations.push_back(std::make_unique<sample::CountingMigration>(runs, failingMigration));
        Migrator(store, appVersion, std::move(migrations)).Run(session->GetSessionNumber());
    }
    std::int64_t NowMilliseconds() { return std::chrono::duration_cast<milliseconds>(running.clock.Now().time_since_epoch()).count(); }

    mibble::fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore store { files, folder / "preferences.json" };
    mibble::fixtures::RunningEngine running;
    engine::SignalBus bus;
    std::unique_ptr<AppSessionService> session;
    int runs = 0;
};

const std::string kMigrationKey = "sample.CountingMigration";

TEST_F(Sessions, MigrationsRunOnceWhenAnUpdateCrossesTheirVersion)
{
    Start("1.2 (40)");
    EXPECT_EQ(session->GetSessionNumber(), 1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(store.GetString("INSTALL_VERTION"), "1.2.0");

    Start("1.3.1");
    EXPECT_EQ(session->GetSessionNumber(), 2);
    // Going from 1.2.0 to 1.3.1 passes the target 1.3.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(store.GetInt(kMigrationKey), 1);
    EXPECT_EQ(store.GetString("INSTALL_VERTION"), "1.3.1");

    // Winding the version back makes 1.0.0 to 1.4 pass 1.3 again, so only the stored mark keeps
    // the migration from a second run.
    store.SetString("INSTALL_VERTION", "1.0.0");
    Start("1.4");
    EXPECT_EQ(runs, 1);
}

TEST_F(Sessions, AFailedMigrationLeavesTheVersionAndRunsAgainNextStart)
{
    Start("1.0");
    // The exception leaves Run before the mark or the new version is stored, so the next start
    // sees 1.0.0 and tries again.
    EXPECT_THROW(Start("2.0", true), std::runtime_error);
    EXPECT_EQ(store.GetString("INSTALL_VERTION"), "1.0.0");
    EXPECT_FALSE(store.Has(kMigrationKey));
    Start("2.0");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(store.GetString("INSTALL_VERTION"), "2.0.0");
}

TEST_F(Sessions, VersionTextsAreNormalisedToThreeNumbers)
{
    // Text before the digits and a build number in brackets are dropped, absent numbers become 0,
    // a fourth number is cut off, and text without digits gives 0.0.0.
    const std::pair<const char*, const char*> cases[] = { { "1.2", "1.2.0" }, { "ver 3", "3.0.0" }, { "2.10.4 (57)", "2.10.4" },
        { "1.2.3.4", "1.2.3" }, { "beta", "0.0.0" }, { "", "0.0.0" } };
    for (auto [text, expected] : cases)
        EXPECT_EQ(Version::GetCorrectVersionString(text), expected) << text;
    EXPECT_LT(Version::Parse("1.2.9"), (Version { 1, 3 }));
    // A Version made from two numbers ranks just below the same version read from text, so an app
    // at exactly 1.3 is already past a target of { 1, 3 }.
    EXPECT_GT(Version::Parse("1.3"), (Version { 1, 3 }));
}

TEST_F(Sessions, EveryFocusChangeAndTheQuitRecordTheTime)
{
    Start("1.0");
    EXPECT_FALSE(store.Has(AppSessionService::kTimeOnQuit));
    // Gaining focus records the time too, not only losing it.
    bus.Fire(services::app_state::AppStateChangeSignal { true });
    EXPECT_EQ(store.GetString(AppSessionService::kTimeOnQuit), std::to_string(NowMilliseconds()));
    // Moves the clock so that the text left by the first signal cannot satisfy the second check.
    running.clock.Sleep(5);
    bus.Fire(services::app_state::AppQuitSignal {});
    EXPECT_EQ(store.GetString(AppSessionService::kTimeOnQuit), std::to_string(NowMilliseconds()));
}

TEST_F(Sessions, LastQuitTimeIsNowUntilOneIsStoredThenTheFirstReadIsKept)
{
    Start("1.0");
    EXPECT_EQ(session->GetLastSessionQuitTime(), running.clock.Now());
    running.clock.Sleep(2);
    // The answer followed the clock, so the fallback to now is not kept.
    EXPECT_EQ(session->GetLastSessionQuitTime(), running.clock.Now());

    // Not a whole number, so it is treated as if no time were stored.
    store.SetString(AppSessionService::kTimeOnQuit, "12.5");
    EXPECT_EQ(session->GetLastSessionQuitTime(), running.clock.Now());

    store.SetString(AppSessionService::kTimeOnQuit, "1700000000123");
    const std::chrono::system_clock::time_point stored(milliseconds(1700000000123));
    EXPECT_EQ(session->GetLastSessionQuitTime(), stored);
    // This overwrites the stored time, yet the session goes on giving the value it first read.
    bus.Fire(services::app_state::AppQuitSignal {});
    EXPECT_EQ(session->GetLastSessionQuitTime(), stored);
}

} // namespace
