// A first run and one level, with each operation on the data folder failed in turn, or the power cut before it:
// the next start on what is left always works, and every saved value is one its key held during the run (after a
// failure that sent the run another way, one of the same shape).
#include "ModelFiles.h"
#include "SavedValues.h"

#include "Driver.h"
#include "app/options/AppOptions.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <unistd.h>

using namespace mibble;
using fixtures::ModelFiles;

namespace fs = std::filesystem;

namespace {

enum class Journey { FirstRun, Level };
enum class Fault { Fail, PowerCut };

void PrintTo(Journey journey, std::ostream* out) { *out << (journey == Journey::FirstRun ? "first run" : "level"); }
void PrintTo(Fault fault, std::ostream* out) { *out << (fault == Fault::Fail ? "failing" : "power cut"); }

// Each journey's faults are spread over this many test entries, which ctest runs side by side.
constexpr int kShards = 4;

struct Outcome {
    bool finished = false;
    std::string stop;
};

// The durable disk at the moment the power went, and what the process was about to do.
struct Cut {
    ModelFiles::Disk disk;
    std::string operation;
};

// Whether the saved package says the onboarding was done: a text holding a JSON record with "Item": true.
bool Onboarded(const fixtures::SavedValues& values)
{
    auto it = values.find("preferences.json: savedKeys/OnBoardingCompleted");
    if (it == values.end())
        return false;
    auto text = nlohmann::json::parse(it->second, nullptr, false);
    auto package = text.is_string() ? nlohmann::json::parse(text.get<std::string>(), nullptr, false) : nlohmann::json();
    return package.is_object() && package.contains("Item") && package["Item"] == true;
}

class FileFaultTest : public ::testing::TestWithParam<std::tuple<Journey, Fault, int>> {
protected:
    void SetUp() override
    {
        _journey = std::get<0>(GetParam());
        _folder = fs::temp_directory_path() / fmt::format("mibble-faults-{}", ::getpid());
        _data = _folder / "data";
        fs::remove_all(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    void Seed()
    {
        fs::remove_all(_data);
        fs::create_directories(_data);
        if (_journey == Journey::Level)
            std::ofstream(_data / "preferences.json")
                << R"({"savedKeys/OnBoardingCompleted": "{\"$type\":\"SaveContainer<bool>\",\"Item\":true}", "savedKeys/__dic_keys__": "OnBoardingCompleted"})";
    }

    std::unique_ptr<drive::Driver> Start(drive::DriverOptions::FilesFactory files = {})
    {
        app::AppOptions options;
        options.dataDir = _data;
        options.settingsFile = _folder / "no-settings.json";
        app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
        return std::make_unique<drive::Driver>(options, drive::DriverOptions{1, "2026-01-31T09:00:00", {}, std::move(files)});
    }

    // Runs the journey on the model until it ends or a command fails.
    Outcome Walk(const std::shared_ptr<ModelFiles>& model)
    {
        Outcome run;
        std::unique_ptr<drive::Driver> driver;
        try {
            driver = Start([model] { return fixtures::PortOnto(model); });
        } catch (const std::exception& e) {
            run.stop = std::string("start: ") + e.what();
            return run;
        }
        auto step = [&](const std::string& line) {
            if (!run.stop.empty())
                return false;
            auto answer = driver->Execute(line);
            if (!answer["ok"])
                run.stop = line + ": " + answer.value("error", "");
            return run.stop.empty();
        };
        if (_journey == Journey::FirstRun) {
            step("until OnBoarding 30");
            for (int screens = 0; screens < 15 && step("play 1") && driver->Execute("wait 0")["scene"] != "Main"; ++screens) {
            }
            step("until MainMenuScreen 30");
        } else {
            step("until MainMenuScreen 30");
            step("open LetterMiniGame A");
            step("play 1");
            step("home");
        }
        run.finished = run.stop.empty();
        // However the run went, it ends as a user would end it, with what an orderly quit saves.
        driver->Quit();
        driver.reset();
        return run;
    }

    // What is left is made only of values the keys held, and the start after it, on the real file system, reaches
    // the menu (or the onboarding where that was not done) and sets nothing aside.
    void ExpectWhatIsLeftWorks(const fixtures::ValueHistory& history, fixtures::ValueHistory::Match match, const std::string& context)
    {
        auto left = fixtures::SavedValuesOn(_data);
        for (const auto& stranger : history.Strangers(left, match))
            ADD_FAILURE() << context << ": " << stranger;
        bool onboarded = Onboarded(left);
        auto driver = Start();
        auto answer = driver->Execute(onboarded ? "until MainMenuScreen 30" : "until OnBoarding 30");
        EXPECT_TRUE(answer["ok"]) << context << ": the next start did not reach " << (onboarded ? "the menu" : "the onboarding") << ": "
                                  << answer.value("error", "");
        driver->Quit();
        driver.reset();
        for (const auto& entry : fs::directory_iterator(_data))
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << context << ": set aside " << entry.path();
    }

    Journey _journey = Journey::FirstRun;
    fs::path _folder;
    fs::path _data;
};

// One of a run of the same call on the same kind of file stands for them all ("units/reminder-3.timer").
std::vector<int> DistinctOperations(const std::vector<std::string>& record)
{
    static const std::regex digits("[0-9]+");
    std::set<std::string> seen;
    std::vector<int> first;
    for (std::size_t i = 0; i < record.size(); ++i)
        if (seen.insert(std::regex_replace(record[i], digits, "#")).second)
            first.push_back(int(i) + 1);
    return first;
}

TEST_P(FileFaultTest, TheNextStartWorksAndEverySavedValueIsOneItHeld)
{
    auto [journey, fault, shard] = GetParam();
    Seed();
    fixtures::ValueHistory history(fixtures::SavedValuesOn(_data));
    std::vector<Cut> cuts;
    auto clean = std::make_shared<ModelFiles>(_data, 0, [&](const ModelFiles::Disk& seen, const ModelFiles::Disk& durable, const std::string& operation) {
        history.Add(fixtures::SavedValuesOf(seen, _data));
        if (cuts.empty() || !(cuts.back().disk == durable) || operation.starts_with("WriteAtomic "))
            cuts.push_back({durable, operation});
    });
    auto cleanRun = Walk(clean);
    ASSERT_TRUE(cleanRun.finished) << cleanRun.stop;
    history.Add(fixtures::SavedValuesOf(clean->Seen(), _data));
    cuts.push_back({clean->Durable(), "the end"});
    RecordProperty("operations", int(clean->Record().size()));

    if (fault == Fault::PowerCut) {
        // The run up to the cut is the clean run's own, so its durable disk there is all that a cut leaves; the
        // process dies with it. A write under way may leave its synced temporary beside the old file.
        for (std::size_t i = shard; i < cuts.size(); i += kShards) {
            auto disk = cuts[i].disk;
            if (cuts[i].operation.starts_with("WriteAtomic ")) {
                fs::path target = _data / cuts[i].operation.substr(std::string_view("WriteAtomic ").size());
                if (disk.folders.contains(target.parent_path()) || target.parent_path() == _data)
                    disk.files[target.parent_path() / ("." + target.filename().string() + ".partial-cut000")] = {'{'};
            }
            fixtures::PutOnDisk(disk, _data);
            ExpectWhatIsLeftWorks(history, fixtures::ValueHistory::Match::Exactly, "the power cut before " + cuts[i].operation);
        }
        return;
    }
    auto distinct = DistinctOperations(clean->Record());
    for (std::size_t i = shard; i < distinct.size(); i += kShards) {
        int at = distinct[i];
        Seed();
        auto model = std::make_shared<ModelFiles>(_data, at);
        auto run = Walk(model);
        auto context = fmt::format("failing {} (operation {})", clean->Record()[at - 1], at);
        if (!run.finished)
            std::cout << context << " stopped the run: " << run.stop << "\n";
        fixtures::PutOnDisk(model->Seen(), _data);
        ExpectWhatIsLeftWorks(history, fixtures::ValueHistory::Match::InShape, context);
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, FileFaultTest,
                         ::testing::Combine(::testing::Values(Journey::FirstRun, Journey::Level), ::testing::Values(Fault::Fail, Fault::PowerCut),
                                            ::testing::Range(0, kShards)),
                         [](const auto& info) {
                             return fmt::format("{}{}{}", std::get<0>(info.param) == Journey::FirstRun ? "FirstRun" : "Level",
                                                std::get<1>(info.param) == Fault::Fail ? "Failing" : "PowerCut", std::get<2>(info.param));
                         });

} // namespace
