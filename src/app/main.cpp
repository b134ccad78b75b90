// mibble: the app on this device.
#include "app/composition/App.h"
#include "app/options/Memory.h"
#include "engine/core/Log.h"
#include "engine/core/StderrLog.h"
#include "platform/notifications/ShowReminder.h"

#include <CLI/CLI.hpp>
#include <cstdio>

// The exit status is the parser's own when it stops at the command line, 1 for a std::exception
// thrown after that, with its text on stderr, and 0 otherwise.
int main(int argc, char** argv)
{
    using namespace mibble;
    // Has to come before the app's large allocations, since the threshold applies only to blocks
    // asked for after the call.
    app::KeepLargeBlocksApart();
    CLI::App parser("Mibble: letters, numbers, shapes, colours and first words for little ones.", "mibble");
    app::AppOptions options;
    std::string sizeText;
    app::AddAppOptions(parser, options, sizeText);
    // A reminder's timer starts the app with its id: the notice shows, and a press opens the app.
    int notifyId = -1;
    parser.add_option("--notify", notifyId, "Show the reminder with this id")->group("");
    parser.set_version_flag("--version", std::string("mibble ") + MIBBLE_VERSION);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end up here as well, as kinds of ParseError; exit prints their text
        // and returns 0 for them.
        return parser.exit(e);
    }
    if (options.verbose)
        engine::Log::SetSink(engine::StderrLog(engine::LogLevel::Verbose));
    try {
        // Fills in dataDir and settingsFile, which the reminder and the settings below read.
        app::ResolveAppOptions(options, sizeText, app::RunningExecutable(argv[0]));
        if (notifyId >= 0 && platform::ShowReminder(options.dataDir, notifyId) == platform::ReminderOutcome::NotOpened)
            return 0;
        auto settings = app::Settings::Load(options.settingsFile);
        // Has to read the settings before the next line moves them into the app.
        auto backends = app::DeviceBackends(options, settings);
        app::App mibbleApp(options, std::move(settings), std::move(backends));
        mibbleApp.Start();
        mibbleApp.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mibble: %s\n", e.what());
        return 1;
    }
    return 0;
}
