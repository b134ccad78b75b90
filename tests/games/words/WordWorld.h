// The whole app on the driver, past onboarding, with the word stages listed in the remote configuration, and the
// game events it sends read back from its log.
#pragma once
#include "Driver.h"
#include "support/PastFirstRun.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "services/audio/SoundSystem.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace mibble::games::words::testing {

// One game event as read from the log by WordWorld::Do. `level` and `step` are empty strings when
// the entry names none, so a test expects "" there.
struct GameEvent {
    std::string action, level, step;
    bool operator==(const GameEvent&) const = default;
};

// Lets a failed comparison print the events as words; it sits in the namespace of GameEvent so
// that the test library finds it.
inline std::ostream& operator<<(std::ostream& out, const GameEvent& e) { return out << e.action << " " << e.level << " " << e.step; }

class WordWorld {
public:
    explicit WordWorld(const std::string& stages, const std::string& name = "words", const std::string& size = "1280x720")
    {
        // The process id keeps test programs running side by side apart. Within one process the
        // name does that, so two worlds alive together need different names, or the second would
        // wipe the first one's folder.
        _data = std::filesystem::temp_directory_path() / ("mibble-words-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(_data);
        // `stages` must be valid JSON, as the parse throws on anything else and the constructor
        // then fails.
        driver = test_support::BootPastFirstRun(_data, TEST_BINARY,
            {.size = size, .config = {{"learningWordsMiniGameStages", nlohmann::json::parse(stages)}}});
    }
    ~WordWorld()
    {
        // The app goes first, while its data folder still exists; the folder is removed after it.
        driver.reset();
        std::filesystem::remove_all(_data);
    }

    // Runs a command that must succeed, keeping the game events and sounds it reports.
    nlohmann::json Do(const std::string& line)
    {
        auto answer = driver->Execute(line);
        // A refused command is marked as a failure but does not stop here, so its log and sounds
        // are still collected.
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.value("error", "");
        static const std::regex action(R"(Action:</b> (\w+))"), level(R"(lvl_name (\S+))"), step(R"(lvl_step (\w+))");
        for (const auto& entry : answer["log"]) {
            auto text = entry.get<std::string>();
            std::smatch a, l, s;
            // Entries outside the game category, or without an action, are skipped. Level and step
            // are optional.
            if (text.find("Category:</b> game") == std::string::npos || !std::regex_search(text, a, action))
                continue;
            std::regex_search(text, l, level);
            std::regex_search(text, s, step);
            // A search that found nothing leaves its match empty, which becomes "". The matches
            // point into `text`, so the strings are copied out before it goes. A level runs to the
            // next white space, while an action or step ends at the first character that is not a
            // letter, digit or underscore.
            events.push_back({a[1], l.empty() ? "" : l[1].str(), s.empty() ? "" : s[1].str()});
        }
        for (const auto& sound : answer["sounds"])
            sounds.push_back(sound.get<std::string>());
        return answer;
    }
    void Open(const std::string& game, const std::string& level)
    {
        // The open command is sent once the menu screen is reached, so Open can also be called
        // while the app is still on its way there.
        Do("until MainMenuScreen");
        Do("open " + game + " " + level);
    }
    // Empties the list as it returns it, so the next call gives just the events since this one.
    std::vector<GameEvent> TakeEvents() { return std::exchange(events, {}); }
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    std::size_t SourcesInUse() { return driver->App().Services().Resolve<services::audio::SoundSystem>().Pool().InUse(); }
    std::size_t WaitingTasks() { return driver->App().Engine().Tasks().WaitingCount(); }

    std::unique_ptr<drive::Driver> driver;
    std::vector<GameEvent> events;
    std::vector<std::string> sounds;

private:
    std::filesystem::path _data;
};

} // namespace mibble::games::words::testing
