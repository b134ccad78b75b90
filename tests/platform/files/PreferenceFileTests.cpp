// The preference store over the real file system: what reaches the disk, and what a failed save leaves there.
#include "FaultyFileSystem.h"
#include "../TempFolder.h"
#include "engine/storage/PreferenceStore.h"

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <gtest/gtest.h>

using namespace mibble;
using fixtures::FaultyFileSystem;
using fixtures::TempFolder;

TEST(PreferenceFile, KeepsIntsRealsAndTextsAcrossOpenings)
{
    TempFolder temp;
    // Fails nothing; it is here to count the calls that reach the disk.
    FaultyFileSystem files(FaultyFileSystem::Count::Calls, 0);
    auto file = temp / "preferences.json";
    {
        // The inner scope ends this store, so the one opened after it can know the values only
        // from the file.
        engine::PreferenceStore store(files, file);
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.25f);
        // The quotes inside the text have to survive being written and read back.
        store.SetString("name", "Ada \"A\"");
        store.SetString("gone", "x");
        store.Delete("gone");
        store.Save();
    }
    engine::PreferenceStore store(files, file);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Ada \"A\"");
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_TRUE(store.Has("level"));
    // Another kind of value reads as the fallback, except that an int is also a real.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    // A real is not cut down to an int: 0.25 gives the fallback, not 0. The other way round, the
    // int 7 reads as 7.0.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetFloat("level"), 7.0f);
    EXPECT_EQ(store.GetInt("absent", 5), 5);

    // Taken after the second store has done its reading, so any difference is down to Save alone.
    auto calls = files.Seen();
    store.Save();
    EXPECT_EQ(files.Seen(), calls) << "a save with nothing changed touched the disk";
}

TEST(PreferenceFile, AnUnreadableFileIsSetAsideNeverOverwritten)
{
    // Parsing is not enough: "[1, 2]" is well-formed JSON, but its top level is not an object.
    for (const std::string bad : {"{\"level\": 3", "[1, 2]", ""}) {
        TempFolder temp;
        platform::PosixFileSystem files;
        auto file = temp / "preferences.json";
        // Takes the first set-aside name, so the store has to pick the next free one, "-2", and
        // leave this older file alone.
        files.WriteText(temp / "preferences.json.unreadable", "older");
        files.WriteText(file, bad);

        engine::PreferenceStore store(files, file);
        EXPECT_FALSE(store.Has("level"));
        // The file is moved when the store opens, before anything is saved.
        EXPECT_EQ(store.SetAside(), temp / "preferences.json.unreadable-2");
        store.SetInt("level", 1);
        store.Save();
        EXPECT_EQ(files.ReadText(temp / "preferences.json.unreadable-2"), bad);
        EXPECT_EQ(files.ReadText(temp / "preferences.json.unreadable"), "older");
        EXPECT_EQ(engine::PreferenceStore(files, file).GetInt("level"), 1);
    }
}

TEST(PreferenceFile, AFailedSaveKeepsTheOldFileAndTheChanges)
{
    TempFolder temp;
    auto file = temp / "preferences.json";
    FaultyFileSystem files(FaultyFileSystem::Count::WriteSteps, 0);
    {
        engine::PreferenceStore store(files, file);
        store.SetInt("level", 3);
        store.Save();
    }
    engine::PreferenceStore store(files, file);
    store.SetInt("level", 4);
    // Counts from the next save, since FailAt also resets the tally. The fault comes before the
    // new file replaces the old one, so the value on disk stays 3.
    files.FailAt(3);
    EXPECT_THROW(store.Save(), engine::FileError);
    // A fresh store shows what the disk holds, and opening it cannot trip the fault, because only
    // write steps are counted here.
    EXPECT_EQ(engine::PreferenceStore(files, file).GetInt("level"), 3);
    EXPECT_TRUE(store.Unsaved());

    files.FailAt(0);
    // The value is not set again: the store still holds the 4 from the failed save.
    store.Save();
    EXPECT_EQ(engine::PreferenceStore(files, file).GetInt("level"), 4);
}

namespace {

// Switches the process to a locale with a decimal comma, built into a temporary folder when the machine has
// none installed, and back again at the end.
class CommaLocale {
public:
    // With a null name setlocale only reports the current locale. The answer is copied into a
    // string because later calls may overwrite the buffer it points to.
    explicit CommaLocale(const std::filesystem::path& folder) : _previous(std::setlocale(LC_ALL, nullptr))
    {
        if (Try("de_DE.UTF-8"))
            return;
        auto command = "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
        // LOCPATH must be set before the second try, since that is where glibc then looks for the
        // locale just built.
        if (std::system(command.c_str()) == 0) {
            ::setenv("LOCPATH", folder.c_str(), 1);
            Try("de_DE.UTF-8");
        }
    }
    // The locale belongs to the whole process, so leaving it switched would change how later tests
    // print numbers.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, _previous.c_str());
        ::unsetenv("LOCPATH");
    }
    bool Active() const { return _active; }

private:
    bool Try(const char* name)
    {
        // setlocale gives null when it fails, and the decimal point is looked at only after a
        // successful switch.
        _active = std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",");
        return _active;
    }
    std::string _previous;
    bool _active = false;
};

} // namespace

TEST(PreferenceFile, RealsAreWrittenAlikeInEveryLocale)
{
    TempFolder temp;
    platform::PosixFileSystem files;
    auto file = temp / "preferences.json";
    // Declared after the temporary folder, so the locale is switched back before the folder that
    // may hold it is deleted.
    CommaLocale locale(temp.Path());
    if (!locale.Active())
        GTEST_SKIP() << "no locale with a decimal comma can be had here";
    // Proves that printf itself now writes a comma; otherwise the checks below would pass without
    // testing anything.
    char printed[8];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5");
    {
        engine::PreferenceStore store(files, file);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("speed", 1.0f);
        store.Save();
    }
    // The keys come out in name order, not the order they were set. 1.0 keeps its fraction, and
    // 0.1f is written in its short form, not as the digits of its nearest double.
    EXPECT_EQ(files.ReadText(file), "{\n  \"speed\": 1.0,\n  \"volume\": 0.1\n}\n");
    // Reading happens under the comma locale too: a parser that followed it would stop at the
    // point and read 0.
    engine::PreferenceStore store(files, file);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("speed"), 1.0f);
}
