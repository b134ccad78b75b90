// The whole app on the driver, on a fresh data folder, for following a parent through the first run: what each
// step leaves in the profile, the saved flags and the onboarding events.
#pragma once
#include "Driver.h"
#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/IProfileService.h"
#include "services/saving/ISavingService.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace mibble::testing {

// One "onboarding" or "permission" event as the analytics log shows it.
struct Step {
    std::string action;
    std::string question;
    std::string option;
    bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Step& step)
{
    return out << step.action << " " << step.question << " " << step.option;
}

// The reminder timers a run left in a unit folder.
inline int Timers(const std::filesystem::path& folder)
{
    int count = 0;
    if (std::filesystem::exists(folder))
        for (auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().extension() == ".timer";
    return count;
}

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        _data = std::filesystem::temp_directory_path() / ("mibble-onboarding-" + std::to_string(::getpid()) + "-" +
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_data);
    }
    void TearDown() override
    {
        _driver.reset();
        std::filesystem::remove_all(_data);
    }

    // Starts the app (again) on the same data folder.
    drive::Driver& Start(const std::string& config = "", const std::string& folder = "data", const std::string& now = "2026-01-31T09:00:00")
    {
        _driver.reset();
        _folder = folder;
        app::AppOptions options;
        options.dataDir = _data / folder;
        options.settingsFile = _data / "settings.json";
        app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
        drive::DriverOptions driverOptions{1, now, {}};
        if (!config.empty()) {
            driverOptions.configFile = _data / "config.json";
            std::filesystem::create_directories(_data);
            std::ofstream(driverOptions.configFile) << config;
        }
        _driver = std::make_unique<drive::Driver>(options, driverOptions);
        return *_driver;
    }
    // What a parent closing the app leaves: everything saved, then the app gone.
    void Quit()
    {
        Run("focus off");
        _driver.reset();
    }

    nlohmann::json Run(const std::string& line)
    {
        auto answer = _driver->Execute(line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.value("error", "");
        for (auto& entry : answer["log"])
            Collect(entry.get<std::string>());
        return answer;
    }
    // A command that may find nothing to do, as a press on a screen that has just gone.
    void Try(const std::string& line)
    {
        auto answer = _driver->Execute(line);
        for (auto& entry : answer["log"])
            Collect(entry.get<std::string>());
    }
    void Until(const std::string& name) { Run("until " + name + " 30"); }
    // A press, then time for its punch and for what it starts to settle.
    void Tap(const std::string& name, double settle = 0.8)
    {
        Run("tap " + name);
        Run("wait " + std::to_string(settle));
    }

    // The text shown by the topmost visible node of that name.
    std::string Shown(const std::string& name)
    {
        auto tree = Run("tree");
        std::string text;
        for (auto& node : tree["nodes"])
            if (node["name"] == name)
                text = node["text"].get<std::string>();
        return text;
    }
    // Where the topmost visible node of that name is: x, y, width, height in pixels.
    std::array<float, 4> Rect(const std::string& name)
    {
        auto tree = Run("tree");
        std::array<float, 4> rect{};
        for (auto& node : tree["nodes"])
            if (node["name"] == name)
                rect = node["rect"].get<std::array<float, 4>>();
        return rect;
    }
    // A finger dragged over a node, `by` pixels up (negative: down), a frame at a time.
    void DragUp(const std::string& name, float by)
    {
        auto r = Rect(name);
        float x = r[0] + r[2] / 2, y = r[1] + r[3] / 2;
        Run("down 0 " + std::to_string(x) + " " + std::to_string(y));
        for (int i = 1; i <= 12; ++i)
            Run("move 0 " + std::to_string(x) + " " + std::to_string(y - by * static_cast<float>(i) / 12));
        Run("up 0");
    }
    // Whether a node of that name stands in a loaded scene, active and not on its way out.
    bool Visible(const std::string& name)
    {
        for (engine::Scene* scene : _driver->App().Engine().Scenes().Loaded())
            if (Holds(scene->Root(), name))
                return true;
        return false;
    }

    std::string Profile(services::profile::ProfileDataType type)
    {
        return _driver->App().Services().Resolve<services::profile::IProfileService>().GetProfileData(type);
    }
    template <typename T> T Saved(const std::string& key, T initial)
    {
        return _driver->App().Services().Resolve<services::saving::ISavingService>().GetPackage<T>(key, initial).Item;
    }

    // The steps of one action, in order.
    std::vector<Step> Steps(const std::string& action) const
    {
        std::vector<Step> out;
        for (auto& step : _steps)
            if (step.action == action)
                out.push_back(step);
        return out;
    }
    bool HasStep(const Step& step) const { return std::find(_steps.begin(), _steps.end(), step) != _steps.end(); }

    std::filesystem::path DataDir() const { return _data / _folder; }
    // A part of the running onboarding scene.
    template <typename T> T& InScene()
    {
        auto* scene = _driver->App().Engine().Scenes().Find("OnBoarding");
        if (!scene || !scene->Context())
            throw std::runtime_error("the onboarding scene is not loaded");
        return scene->Context()->Resolve<T>();
    }

private:
    static bool Holds(const engine::Node& node, const std::string& name)
    {
        if (!node.ActiveInHierarchy() || node.Destroying())
            return false;
        if (node.Name() == name)
            return true;
        for (auto& child : node.Children())
            if (Holds(*child, name))
                return true;
        return false;
    }

    // "<b>Action:</b> step_completed\n<b>Params:</b>\nquestion_id Name\nselected_opinion Robin\n"
    void Collect(const std::string& line)
    {
        auto field = [&line](const std::string& tag) {
            auto at = line.find(tag);
            if (at == std::string::npos)
                return std::string();
            at += tag.size();
            return line.substr(at, line.find('\n', at) - at);
        };
        if (line.find("Analytic Service") == std::string::npos)
            return;
        auto category = field("<b>Category:</b> ");
        if (category != "onboarding" && category != "permission")
            return;
        std::string option = field("\nselected_opinion ");
        if (option.empty())
            option = field("\nselected_Option ");
        if (option.empty())
            option = field("\nstatus ");
        _steps.push_back({field("<b>Action:</b> "), category == "permission" ? "permission " + field("<b>Action:</b> ") : field("\nquestion_id "), option});
    }

    std::filesystem::path _data;
    std::string _folder = "data";
    std::unique_ptr<drive::Driver> _driver;
    std::vector<Step> _steps;
};

} // namespace mibble::testing
