// mibble-drive: the app on a virtual clock, driven one command a line from standard input.
#include "Driver.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

int main(int argc, char** argv)
{
    using namespace mibble;
    CLI::App parser("Drives Mibble with no window on a virtual clock; one command a line, one JSON answer a line.", "mibble-drive");
    app::AppOptions options;
    drive::DriverOptions driverOptions;
    std::string sizeText;
    app::AddAppOptions(parser, options, sizeText);
    parser.add_option("--seed", driverOptions.seed, "Seed of every random choice");
    parser.add_option("--now", driverOptions.now, "The calendar time at start, like 2026-01-31T09:00:00");
    parser.add_option("--config", driverOptions.configFile, "A JSON object laid over the remote-configuration defaults");
    // A parse error and a plain --help both arrive here as exceptions; the parser prints the right
    // text and gives the exit code, 0 for help.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return parser.exit(e);
    }
    try {
        app::ResolveAppOptions(options, sizeText, app::RunningExecutable(argv[0]));
        drive::Driver driver(options, driverOptions);
        // Each answer is flushed with its newline, so a program at the other end of a pipe can
        // read it before it sends the next command. End of input ends the loop.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << driver.Execute(line).dump() << std::endl;
        // Reached only when the input has run out: an exception out of Execute goes straight to
        // the handler below and skips it.
        driver.Quit();
        return driver.Failures() > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mibble-drive: %s\n", e.what());
        return 1;
    }
}
