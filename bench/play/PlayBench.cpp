// Plays the whole app by touch on the virtual clock and reports, as one JSON object on standard output, how long each
// scene's frames take to update (the 99th percentile, and the slowest frame that no loading veil hides) and the
// memory at the menu after 10 and after 100 levels in a row.
//
//   bench_play [--levels N] [--size WxH] [--slow MS] [--frames FILE]
//
// --slow names on standard error each unveiled frame over MS milliseconds, with the command that ran it. --frames
// writes one line per frame to FILE: the scene, 1 when a veil was up, the update in milliseconds, the monotonic clock
// at its end in seconds (to line a profiler's samples up with it) and the command that ran it, separated by tabs.
#include "Driver.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace mibble;
using Json = nlohmann::json;

namespace {

// What hides a scene change from the child: while one is up, a slow frame shows as nothing worse than a still veil.
bool VeilUp(const engine::Node& node)
{
    if (!node.ActiveSelf())
        return false;
    if (node.Name() == "MiniGamesTransitionScreen" || node.Name() == "LoadScreen")
        return true;
    return std::ranges::any_of(node.Children(), [](const auto& child) { return VeilUp(*child); });
}

bool Covered(engine::Engine& engine)
{
    return std::ranges::any_of(engine.Scenes().Loaded(), [](engine::Scene* scene) { return VeilUp(scene->Root()); });
}

std::string SceneName(engine::Engine& engine)
{
    auto loaded = engine.Scenes().Loaded();
    return loaded.empty() ? "" : loaded.back()->Name();
}

double PssMiB()
{
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("Pss:"))
            return std::stod(line.substr(4)) / 1024.0;
    return 0;
}

struct SceneFrames {
    std::vector<double> all;
    double worstUncovered = 0;
};

class Bench {
public:
    Bench(const std::filesystem::path& data, const std::string& size, double slowMs, const std::string& framesFile)
    {
        if (!framesFile.empty())
            _framesOut.open(framesFile);
        app::AppOptions options;
        options.dataDir = data;
        options.settingsFile = data / "no-settings.json";
        app::ResolveAppOptions(options, size, BENCH_BINARY);
        _driver = std::make_unique<drive::Driver>(options, drive::DriverOptions{});
        // The veil and the scene are read before each frame: what the child sees while that frame is worked out.
        _driver->TimeFrames([this, slowMs](double seconds) {
            auto& frames = _frames[_scene];
            frames.all.push_back(seconds);
            if (!_covered) {
                frames.worstUncovered = std::max(frames.worstUncovered, seconds);
                if (slowMs > 0 && seconds * 1000 > slowMs)
                    std::cerr << "bench_play: slow " << _scene << " " << seconds * 1000 << " ms, frame " << frames.all.size()
                              << ", in '" << _line << "'\n";
            }
            if (_framesOut.is_open()) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                _framesOut << _scene << '\t' << int(_covered) << '\t' << seconds * 1000 << '\t' << now.tv_sec << '.' << std::setw(9)
                           << std::setfill('0') << now.tv_nsec << std::setfill(' ') << '\t' << _line << '\n';
            }
            Look();
        });
        Look();
    }

    Json Run(const std::string& line)
    {
        Json answer = Execute(line);
        if (!answer["ok"])
            throw std::runtime_error(line + ": " + answer.value("error", std::string()));
        return answer;
    }

    // Opens the level, plays its stages until the level is done, and goes home.
    void PlayLevel(const std::string& game, const std::string& level)
    {
        Run("until MainMenuScreen");
        if (Json opened = Execute("open " + game + " " + level); !opened["ok"]) {
            _stuck.push_back(game + " " + level + ": " + opened.value("error", std::string()));
            return;
        }
        for (int stage = 0; stage < 40; ++stage) {
            Json answer = Execute("play 1");
            if (!answer["ok"]) {
                // A level the players cannot finish is left as a child would leave it; the run goes on.
                _stuck.push_back(game + " " + level + ": " + answer.value("error", std::string()));
                Run("home");
                return;
            }
            for (const auto& line : answer["log"])
                if (line.get<std::string>().find("level_completed") != std::string::npos) {
                    double& most = _gamePss[game];
                    most = std::max(most, PssMiB());
                    Run("home");
                    return;
                }
        }
        _stuck.push_back(game + " " + level + ": no end within 40 stages");
        Run("home");
    }

    Json Report()
    {
        Json scenes = Json::object();
        for (auto& [name, frames] : _frames) {
            if (name.empty() || frames.all.empty())
                continue;
            auto sorted = frames.all;
            std::ranges::sort(sorted);
            double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
            scenes[name] = {{"frames", sorted.size()}, {"p99_ms", p99 * 1000}, {"worst_uncovered_ms", frames.worstUncovered * 1000}};
        }
        return scenes;
    }
    Json GamePss() const { return _gamePss; }
    Json Stuck() const { return _stuck; }

private:
    Json Execute(const std::string& line)
    {
        _line = line;
        return _driver->Execute(line);
    }
    void Look()
    {
        _covered = Covered(_driver->App().Engine());
        _scene = SceneName(_driver->App().Engine());
    }

    std::unique_ptr<drive::Driver> _driver;
    std::map<std::string, SceneFrames> _frames;
    std::map<std::string, double> _gamePss;
    std::vector<std::string> _stuck;
    std::string _scene;
    std::string _line;
    bool _covered = true;
    std::ofstream _framesOut;
};

// Scrolls the menu's rows both ways, as a child browsing would.
void Browse(Bench& bench, int width, int height)
{
    for (int pass = 0; pass < 3; ++pass) {
        float from = width * 0.8f, to = width * 0.2f;
        if (pass % 2)
            std::swap(from, to);
        float y = height * 0.6f;
        bench.Run("down 0 " + std::to_string(from) + " " + std::to_string(y));
        for (int i = 1; i <= 20; ++i)
            bench.Run("move 0 " + std::to_string(from + (to - from) * float(i) / 20) + " " + std::to_string(y));
        bench.Run("up 0");
        bench.Run("wait 2");
    }
}

} // namespace

int main(int argc, char** argv)
{
    int levelCount = 100;
    std::string size = "1280x720";
    double slowMs = 0;
    std::string framesFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--levels")
            levelCount = std::max(10, std::atoi(argv[i + 1]));
        else if (option == "--size")
            size = argv[i + 1];
        else if (option == "--slow")
            slowMs = std::atof(argv[i + 1]);
        else if (option == "--frames")
            framesFile = argv[i + 1];
    }
    auto data = std::filesystem::temp_directory_path() / ("mibble-bench-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Json report;
    int status = 0;
    try {
        Bench bench(data, size, slowMs, framesFile);
        int width = std::stoi(size), height = std::stoi(size.substr(size.find('x') + 1));
        std::cerr << "bench_play: onboarding\n";
        bench.Run("play 11");
        bench.Run("until MainMenuScreen");
        bench.Run("wait 10");
        Browse(bench, width, height);
        bench.Run("wait 10");

        Json levels = bench.Run("levels")["levels"];
        std::vector<std::pair<std::string, std::vector<std::string>>> games;
        for (auto& [game, ids] : levels.items())
            if (!ids.empty())
                games.emplace_back(game, ids.get<std::vector<std::string>>());
        // Round the games, one level of each in turn, each game's levels in order.
        for (int played = 0; played < levelCount; ++played) {
            auto& [game, ids] = games[std::size_t(played) % games.size()];
            const std::string& level = ids[(std::size_t(played) / games.size()) % ids.size()];
            std::cerr << "bench_play: level " << played + 1 << ": " << game << " " << level << "\n";
            bench.PlayLevel(game, level);
            if (played + 1 == 10 || played + 1 == levelCount) {
                bench.Run("until MainMenuScreen");
                bench.Run("wait 5");
                double pss = PssMiB();
                if (played + 1 == 10)
                    report["pss_after_10_mib"] = pss;
                if (played + 1 == levelCount)
                    report["pss_after_all_mib"] = pss;
            }
        }
        report["levels"] = levelCount;
        report["scenes"] = bench.Report();
        report["game_pss_mib"] = bench.GamePss();
        report["stuck"] = bench.Stuck();
    } catch (const std::exception& e) {
        std::cerr << "bench_play: " << e.what() << "\n";
        status = 1;
    }
    std::filesystem::remove_all(data);
    std::cout << report.dump(2) << "\n";
    return status;
}
