/*
 * Exercises the real file system inside throwaway folders: permission bits, listing and renaming,
 * error messages, and what stays on disk when a write fails. Results are read back through stat, a
 * directory iterator or the file system itself. The last test puts FaultyFileSystem in between,
 * which throws at one numbered step of a write, and then checks which whole text survived.
 */
#include "FaultyFileSystem.h"
#include "../TempFolder.h"
#include "platform/files/PosixFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mibble;
using fixtures::FaultyFileSystem;
using fixtures::TempFolder;

namespace {

unsigned Mode(const std::filesystem::path& path)
{
    // Starts at zero, so a path that stat cannot find reads as mode 0, which matches neither mode
    // expected below.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST(PosixFileSystem, WritesWholeFilesForTheOwnerOnly)
{
    TempFolder temp;
    platform::PosixFileSystem files;
    auto folder = temp / "data/deeper";
    files.CreateDirectories(folder);
    // Creating a folder that already exists has to pass quietly.
    files.CreateDirectories(folder);
    // The parent made on the way must be as private as the folder asked for.
    EXPECT_EQ(Mode(temp / "data"), 0700u);
    EXPECT_EQ(Mode(folder), 0700u);

    files.WriteText(folder / "a.json", "first");
    files.WriteText(folder / "a.json", "second, longer");
    EXPECT_EQ(files.ReadText(folder / "a.json"), "second, longer");
    // Checked after the second write, because a replace puts a new file in place and could lose
    // the mode of the first.
    EXPECT_EQ(Mode(folder / "a.json"), 0600u);

    files.WriteText(folder / "b.json", "");
    EXPECT_EQ(files.Read(folder / "b.json").size(), 0u);
    // Compared as a whole vector, so order counts, and each entry is a full path, not a bare name.
    EXPECT_EQ(files.List(folder), (std::vector<std::filesystem::path>{folder / "a.json", folder / "b.json"}));

    // The target exists already: a rename replaces it.
    files.Rename(folder / "a.json", folder / "b.json");
    EXPECT_FALSE(files.Exists(folder / "a.json"));
    EXPECT_EQ(files.ReadText(folder / "b.json"), "second, longer");
    files.Remove(folder / "b.json");
    // Removing what is already gone is no error.
    files.Remove(folder / "b.json");
    EXPECT_TRUE(files.List(folder).empty());
    EXPECT_TRUE(files.List(temp / "missing").empty());
}

TEST(PosixFileSystem, ErrorsNameThePathAndTheReason)
{
    TempFolder temp;
    platform::PosixFileSystem files;
    EXPECT_THAT([&] { files.Read(temp / "missing.json"); },
                ::testing::ThrowsMessage<engine::FileError>(::testing::AllOf(::testing::HasSubstr("missing.json"),
                                                                             ::testing::HasSubstr("No such file"))));
    // A write does not create the folders above its file.
    EXPECT_THROW(files.WriteText(temp / "no/such/folder.json", "x"), engine::FileError);
    files.WriteText(temp / "plain", "x");
    EXPECT_THAT([&] { files.CreateDirectories(temp / "plain/below"); },
                ::testing::ThrowsMessage<engine::FileError>(::testing::HasSubstr("Not a directory")));
    // Only what is not there is absent: a caller told "absent" after a failed look would start afresh over it.
    EXPECT_FALSE(files.Exists(temp / "plain/below"));
    // Two links that point at each other never resolve, so the look itself fails and says neither
    // present nor absent.
    std::filesystem::create_symlink(temp / "loop-b", temp / "loop-a");
    std::filesystem::create_symlink(temp / "loop-a", temp / "loop-b");
    EXPECT_THROW(files.Exists(temp / "loop-a/inside"), engine::FileError);
}

TEST(PosixFileSystem, AFailedReplaceLeavesTheTargetAndNoLeftovers)
{
    TempFolder temp;
    platform::PosixFileSystem files;
    // A folder in the way makes the final rename fail for real, whoever runs the test.
    files.CreateDirectories(temp / "taken/inside");
    EXPECT_THROW(files.WriteText(temp / "taken", "x"), engine::FileError);
    EXPECT_TRUE(files.Exists(temp / "taken/inside"));
    // Only "taken" may remain; a temporary file left beside it would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST(PosixFileSystem, AWriteThatFailsAtAnyStepLeavesOneWholeFile)
{
    using platform::WriteStep;
    TempFolder temp;
    auto file = temp / "preferences.json";
    const std::string before = "{\"old\": 1}";
    const std::string after = "{\"new\": 2, \"longer\": true}";
    // Every step up to the rename leaves the old text. Once the folder is being synced the new
    // file is already in place, so the write reports an error and yet the new text is what is
    // read.
    const struct {
        WriteStep step;
        const std::string& expected;
    } cases[] = {
        {WriteStep::CreateTemporary, before}, {WriteStep::Write, before},     {WriteStep::Sync, before},
        {WriteStep::Rename, before},          {WriteStep::SyncFolder, after},
    };
    for (const auto& c : cases) {
        // Written without faults, so each case starts from the old text whatever the one before
        // left.
        platform::PosixFileSystem{}.WriteText(file, before);
        // Plus one, because FaultyFileSystem counts from 1 and takes 0 as no fault.
        FaultyFileSystem files(FaultyFileSystem::Count::WriteSteps, static_cast<int>(c.step) + 1);
        EXPECT_THROW(files.WriteText(file, after), engine::FileError);
        EXPECT_EQ(files.ReadText(file), c.expected) << "failing step " << static_cast<int>(c.step);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1)
            << "a partial file was left at step " << static_cast<int>(c.step);
    }
}
