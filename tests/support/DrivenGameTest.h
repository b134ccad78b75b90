// A game played through the whole app: each boot in a data folder of its own past the first run, commands that must
// succeed, and what they report kept in order: the log, the sounds, and each game event as "action lvl_name lvl_step".
#pragma once
#include "support/PastFirstRun.h"

#include "app/composition/App.h"
#include "engine/di/Container.h"
#include "services/audio/SoundSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace mibble::test_support {

class DrivenGameTest : public ::testing::Test {
protected:
    explicit DrivenGameTest(const std::string& game)
        : _data(std::filesystem::temp_directory_path() / ("mibble-" + game + "-" + std::to_string(::getpid())))
    {
    }
    void SetUp() override { std::filesystem::remove_all(_data); }
    void TearDown() override { std::filesystem::remove_all(_data); }

public:
    // Tables of moments reach these through the test.
    std::unique_ptr<drive::Driver> Boot(const std::string& name, BootOptions boot = {})
    {
        auto driver = BootPastFirstRun(_data / name, TEST_BINARY, std::move(boot));
        Run(*driver, "until MainMenuScreen");
        return driver;
    }

    nlohmann::json Run(drive::Driver& driver, const std::string& line)
    {
        auto answer = driver.Execute(line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.value("error", "");
        static const std::regex game(R"(Category:</b> game\n<b>Action:</b> (\w+)\n)");
        static const std::regex name(R"(lvl_name (\w+))");
        static const std::regex step(R"(lvl_step (\w+))");
        for (auto& entry : answer["log"]) {
            auto text = entry.get<std::string>();
            logs.push_back(text);
            std::smatch m;
            if (!std::regex_search(text, m, game))
                continue;
            std::string event = m[1];
            if (std::regex_search(text, m, name))
                event += " " + m[1].str();
            if (std::regex_search(text, m, step))
                event += " " + m[1].str();
            events.push_back(event);
        }
        for (auto& sound : answer["sounds"])
            sounds.push_back(sound.get<std::string>());
        return answer;
    }

    static std::size_t SourcesInUse(drive::Driver& driver)
    {
        return driver.App().Services().Resolve<services::audio::SoundSystem>().Pool().InUse();
    }

    // Events that start with `prefix`.
    long Count(const std::string& prefix) const
    {
        return std::ranges::count_if(events, [&](const std::string& event) { return event.starts_with(prefix); });
    }

    std::filesystem::path _data;
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    std::vector<std::string> logs;
};

} // namespace mibble::test_support
