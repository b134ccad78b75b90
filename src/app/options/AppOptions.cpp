/*
 * Turns the command line and the environment into AppOptions in two steps. AddAppOptions binds the
 * parser to the caller's variables, so those must outlive the parse. ResolveAppOptions then runs
 * on the parsed values, checks the size text and fills each path that is still empty, so a path
 * given on the command line wins over the environment.
 */
#include "app/options/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace mibble::app {

namespace {

// A relative value counts as unset. With the variable unset and HOME=/home/ann, the fallback
// ".local/share" gives /home/ann/.local/share.
std::filesystem::path XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && *value && std::filesystem::path(value).is_absolute())
        return value;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::invalid_argument(std::string("neither ") + variable + " nor HOME is set");
    return std::filesystem::path(home) / fallback;
}

engine::Size ParseSize(const std::string& text)
{
    auto x = text.find('x');
    engine::Size size;
    auto parse = [](std::string_view part, int& out) {
        // from_chars stops at the first character that is not part of the number, so the end is
        // compared too: "720p" would otherwise pass as 720.
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size();
    };
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "640x480x2" fails because
    // "480x2" is not all number. Negative numbers parse but fall below the minimum.
    if (x == std::string::npos || !parse(std::string_view(text).substr(0, x), size.width) ||
        !parse(std::string_view(text).substr(x + 1), size.height) || size.width < 320 || size.height < 240 || size.width > 7680 ||
        size.height > 4320)
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, from 320x240 to 7680x4320, not '" + text + "'");
    return size;
}

} // namespace

void AddAppOptions(CLI::App& parser, AppOptions& options, std::string& sizeText)
{
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--size", sizeText, "Window size, WIDTHxHEIGHT")->type_name("WxH");
    parser.add_option("--data-dir", options.dataDir, "Where progress and preferences are kept")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Settings file (JSON)")->type_name("FILE");
    parser.add_flag("--verbose", options.verbose, "Log everything, not only warnings and errors");
}

void ResolveAppOptions(AppOptions& options, const std::string& sizeText, const std::filesystem::path& executable)
{
    // Without --size the text is empty and the default size in AppOptions stays.
    if (!sizeText.empty())
        options.size = ParseSize(sizeText);
    if (options.dataDir.empty())
        options.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share") / "mibble";
    if (options.settingsFile.empty())
        options.settingsFile = XdgFolder("XDG_CONFIG_HOME", ".config") / "mibble" / "settings.json";
    if (options.packDir.empty()) {
        if (const char* pack = std::getenv("MIBBLE_PACK"); pack && *pack)
            options.packDir = pack;
        else {
            // Beside the build's bin/, or where an installation puts it.
            auto prefix = std::filesystem::weakly_canonical(executable).parent_path().parent_path();
            // For /opt/app/bin/mibble the prefix is /opt/app, so /opt/app/pack is tried first.
            // When neither folder exists, this first path stays.
            options.packDir = prefix / "pack";
            if (!std::filesystem::exists(options.packDir) && std::filesystem::exists(prefix / "share" / "mibble" / "pack"))
                options.packDir = prefix / "share" / "mibble" / "pack";
        }
    }
}

std::filesystem::path RunningExecutable(const char* argv0)
{
    std::error_code error;
    // The error_code overload does not throw, so a system without this link falls back to argv[0].
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(argv0) : self;
}

} // namespace mibble::app
