// The whole app on the driver, as the game tests boot it: a data folder of its own in which the first run is done,
// so it opens at the menu, with remote configuration laid over the defaults.
#pragma once
#include "Driver.h"

#include "app/options/AppOptions.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace mibble::test_support {

struct BootOptions {
    std::string size = "1280x720";
    std::uint64_t seed = 1;
    nlohmann::json config = nlohmann::json::object();
};

// `binary` stands where the pack is found from, as the app's own executable would.
inline std::unique_ptr<drive::Driver> BootPastFirstRun(const std::filesystem::path& folder, const char* binary, BootOptions boot = {})
{
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "preferences.json")
        << R"({"savedKeys/OnBoardingCompleted": "{\"$type\":\"SaveContainer<bool>\",\"Item\":true}", "savedKeys/__dic_keys__": "OnBoardingCompleted"})";
    std::ofstream(folder / "config.json") << boot.config.dump();
    app::AppOptions options;
    options.dataDir = folder / "data";
    options.settingsFile = folder / "settings.json";
    app::ResolveAppOptions(options, boot.size, binary);
    return std::make_unique<drive::Driver>(options, drive::DriverOptions{boot.seed, "2026-01-31T09:00:00", folder / "config.json"});
}

} // namespace mibble::test_support
