/*
 * Covers how single values reach disk and how writes are held back. FileStorage wraps a text in a
 * binary record, in a file below the data folder, and takes over values still lying in the
 * preference store. DebounceDispatcher delays actions on the rig's virtual time, and PendingSaves
 * can run the waiting ones early.
 */
#include "../Rig.h"
#include "corvel/core/DebounceDispatcher.h"
#include "corvel/core/FileStorage.h"

#include <gtest/gtest.h>

using namespace mibble;
using corvel::DebounceDispatcher;
using corvel::FileStorage;

TEST(FileStorage, KeepsATextInTheBinaryRecordUnderThePrefixedPath)
{
    fixtures::Rig rig;
    FileStorage storage(rig.files, *rig.store, rig.temp.Path());
    std::string id(36, 'a');
    storage.SetValue("DP_IDS/IDFM", id);

    auto path = rig.temp / "@CORVEL_SDK/DP_IDS/IDFM";
    auto bytes = rig.files.Read(path);
    // The 60 bytes are 23 up to and including the length byte at index 22, then the 36 characters,
    // then one closing byte.
    EXPECT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[17], 6);
    EXPECT_EQ(bytes[22], 36);
    EXPECT_EQ(bytes.back(), 11);
    EXPECT_EQ(storage.GetValue("DP_IDS/IDFM"), id);

    // Reading a missing key must not create its file.
    EXPECT_EQ(storage.GetValue("NOTHING"), std::nullopt);
    EXPECT_FALSE(rig.files.Exists(rig.temp / "@CORVEL_SDK/NOTHING"));

    // Long texts need more than one length byte.
    std::string longText(300, 'x');
    storage.SetValue("LONG", longText);
    EXPECT_EQ(storage.GetValue("LONG"), longText);
}

TEST(FileStorage, MovesAValueOutOfThePreferenceStoreIntoItsFile)
{
    fixtures::Rig rig;
    rig.store->SetString("@CORVEL_SDK/DP_IDS/IDFM", "old-id");
    FileStorage storage(rig.files, *rig.store, rig.temp.Path());
    // The read itself does the move: once it returns, the value is gone from the store and its
    // file holds a proper record, not the bare text.
    EXPECT_EQ(storage.GetValue("DP_IDS/IDFM"), "old-id");
    EXPECT_FALSE(rig.store->Has("@CORVEL_SDK/DP_IDS/IDFM"));
    EXPECT_EQ(FileStorage::FromByteArray(rig.files.Read(rig.temp / "@CORVEL_SDK/DP_IDS/IDFM")), "old-id");
}

TEST(FileStorage, RefusesBytesThatAreNotATextRecord)
{
    for (std::vector<std::uint8_t> bytes : {std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::uint8_t>{0, 1, 0, 0, 0}}) {
        EXPECT_THROW(FileStorage::FromByteArray(bytes), std::runtime_error);
    }
    // Losing three bytes removes the closing byte and the last two letters, so the record promises
    // 5 characters and holds 3.
    auto cut = FileStorage::ToByteArray("hello");
    cut.resize(cut.size() - 3);
    EXPECT_THROW(FileStorage::FromByteArray(cut), std::runtime_error);
}

TEST(DebounceDispatcher, RunsOnlyTheLastNewActionButEveryCallOfTheSameOne)
{
    fixtures::Rig rig;
    corvel::PendingSaves pending;
    DebounceDispatcher dispatcher(pending, 200);
    std::vector<std::pair<int, double>> runs;
    // Each call makes a new action with its own identity, which is what the dispatcher compares.
    // The number is captured by copy because the parameter is gone by the time the action runs.
    auto at = [&](int which) { return DebounceDispatcher::MakeAction([&, which] { runs.emplace_back(which, rig.scheduler.Now()); }); };

    // Dispatches at 0, 0.1 and 0.15 s each replace the one before, so only action 3 runs, 200 ms
    // after its own dispatch at 0.35 s. The tolerance of 0.06 covers one 50 ms frame.
    dispatcher.Dispatch(at(1));
    rig.Step(0.1);
    dispatcher.Dispatch(at(2));
    rig.Step(0.05);
    dispatcher.Dispatch(at(3));
    rig.Pass(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 3);
    EXPECT_NEAR(runs[0].second, 0.35, 0.06);

    runs.clear();
    auto same = at(4);
    double start = rig.scheduler.Now();
    // Dispatching the same action again does not cancel the earlier wait: calls at 0 and 0.1 s run
    // at 0.2 and 0.3 s.
    dispatcher.Dispatch(same);
    rig.Step(0.1);
    dispatcher.Dispatch(same);
    rig.Pass(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].second - start, 0.2, 0.06);
    EXPECT_NEAR(runs[1].second - start, 0.3, 0.06);
}

TEST(DebounceDispatcher, AFlushRunsWhatIsStillWaitingOnce)
{
    fixtures::Rig rig;
    corvel::PendingSaves pending;
    DebounceDispatcher dispatcher(pending, 500);
    int runs = 0;
    auto save = DebounceDispatcher::MakeAction([&] { ++runs; });
    dispatcher.Dispatch(save);
    dispatcher.Dispatch(save);
    // Two waiting calls of one action need just one run here. The flush also cancels both waits,
    // so neither the next second of frames nor a second flush runs it again.
    pending.Flush();
    EXPECT_EQ(runs, 1);
    rig.Pass(1);
    EXPECT_EQ(runs, 1);
    pending.Flush();
    EXPECT_EQ(runs, 1);
}
