/*
 * The test runs the age gate for one year of birth on each side of the limit, tapping the digits
 * as a user would. The gate's answer arrives through a coroutine that runs while the driver steps
 * time, and it is compared with the flag in the preference store. Then the same question is asked
 * again, which must be answered without the gate.
 */
#include "Driver.h"
#include "app/bootstrap/BootstrapService.h"
#include "app/composition/App.h"
#include "engine/di/Container.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <optional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mibble;

namespace {

// Parks the answer in the optional once the task ends; until then it stays empty, which is how the
// test tells an open gate from an answered one. The pointer must stay valid as long as the
// coroutine can run.
engine::Task<> Watch(engine::Task<bool> pending, std::optional<bool>* result) { *result = co_await std::move(pending); }

// The parent types a year of birth on the real gate; the clock stands at the end of January 2026.
TEST(StrictAge, TheGateAsksUntilAnAgeOfThirteenIsGivenThenNeverAgain)
{
    struct Case {
        const char* year;
        bool strict;
        int stored;
    };
    // At the end of January 2026 someone born in 2010 is 15 or 16, so not strict and stored as 0.
    // Someone born in 2020 is 5 or 6, so strict and stored as 1.
    for (const Case& c : {Case{"2010", false, 0}, Case{"2020", true, 1}}) {
        auto data = std::filesystem::temp_directory_path() / ("mibble-strict-" + std::to_string(::getpid()));
        // Both cases use the same path, so an answer left by the first would spoil the second.
        std::filesystem::remove_all(data);
        app::AppOptions options;
        options.dataDir = data;
        options.settingsFile = data / "no-settings.json";
        app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
        // The fixed date keeps the ages the same on whatever day the test runs.
        drive::Driver driver(options, {1, "2026-01-31T09:00:00", {}});
        ASSERT_TRUE(driver.Execute("until OnBoarding")["ok"]);

        auto& bootstrap = driver.App().Services().Resolve<app::BootstrapService>();
        auto& store = driver.App().Services().Resolve<engine::PreferenceStore>();
        std::optional<bool> strict;
        // Declared after the optional, so the scope is destroyed before the variable its coroutine
        // writes to.
        engine::TaskScope watching;
        watching.Start(Watch(bootstrap.CheckUserAge(), &strict));
        ASSERT_TRUE(driver.Execute("until Key0")["ok"]);
        // One tap per digit: "2010" taps Key2, Key0, Key1 and Key0.
        for (const char* digit = c.year; *digit; ++digit)
            ASSERT_TRUE(driver.Execute(std::string("tap Key") + *digit)["ok"]) << c.year;
        driver.Execute("wait 2");
        ASSERT_TRUE(strict.has_value()) << c.year;
        EXPECT_EQ(*strict, c.strict) << c.year;
        // The fallback of -1 tells a flag that was never stored from a stored 0.
        EXPECT_EQ(store.GetInt(app::BootstrapService::STRICT_KEY, -1), c.stored) << c.year;

        if (c.strict) {
            // An age of 12 leaves the flag at 1, while 13 is the first age that lifts it.
            bootstrap.UpdateUserStrict({12});
            EXPECT_EQ(store.GetInt(app::BootstrapService::STRICT_KEY, -1), 1);
            bootstrap.UpdateUserStrict({13});
        }
        // Once lifted, the answer comes at once with no gate.
        strict.reset();
        watching.Start(Watch(bootstrap.CheckUserAge(), &strict));
        driver.Execute("wait 1");
        EXPECT_EQ(strict, std::optional<bool>(false)) << c.year;
        // The wait for a key has to fail, which shows that the gate stayed closed.
        EXPECT_FALSE(driver.Execute("until Key0 1")["ok"]) << c.year;
        std::filesystem::remove_all(data);
    }
}

} // namespace
