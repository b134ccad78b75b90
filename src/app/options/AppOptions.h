// The command line of the app, shared by the driver, which adds its own options on top.
#pragma once
#include "engine/ports/Display.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace mibble::app {

struct AppOptions {
    bool fullscreen = false;
    engine::Size size{1280, 720};
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::filesystem::path packDir;
    bool verbose = false;
    // A JSON object laid over the packaged remote-configuration defaults; the driver's --config.
    std::string remoteOverlay;
};

// Adds the app's options to a parser; `Resolve` fills in the defaults that depend on the environment.
void AddAppOptions(CLI::App& parser, AppOptions& options, std::string& sizeText);
// Throws std::invalid_argument with a one-line message on a bad value.
void ResolveAppOptions(AppOptions& options, const std::string& sizeText, const std::filesystem::path& executable);
// The program's own file, wherever it was started from: a name found on PATH says nothing of where it lies.
std::filesystem::path RunningExecutable(const char* argv0);

} // namespace mibble::app
