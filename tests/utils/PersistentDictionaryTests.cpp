/*
 * Checks dictionaries that keep their entries in a preference store, under the dictionary's name,
 * a slash and the key. A separate entry lists the keys in the order they were first set, and the
 * tests compare the dictionary's answers with what the store holds.
 */
#include "../platform/TempFolder.h"
#include "platform/files/PosixFileSystem.h"
#include "utils/persistent/PersistentDictionaries.h"

#include <gtest/gtest.h>
#include <limits>

using namespace mibble;
using namespace mibble::utils;

namespace {

// The order of the members matters: the store is built from the folder and the file system, so it
// comes last and is destroyed first.
struct PersistentMaps : ::testing::Test {
    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore store{files, folder / "preferences.json"};
};

TEST_F(PersistentMaps, KeyListFollowsFirstSetAndDeleteAndReadsBack)
{
    PersistentStringDictionary map(store, "savedKeys");
    EXPECT_TRUE(map.ToDictionary().empty());
    map.Set("a", "1");
    map.Set("b", "2");
    // Setting a key again replaces its value without listing it twice or moving it.
    map.Set("a", "3");
    EXPECT_EQ(store.GetString("savedKeys/__dic_keys__"), "a,b");
    EXPECT_EQ(store.GetString("savedKeys/a"), "3");
    map.Delete("a");
    map.Delete("never set");
    EXPECT_EQ(store.GetString("savedKeys/__dic_keys__"), "b");
    EXPECT_FALSE(store.Has("savedKeys/a"));

    // An empty string stays listed and appears in ToDictionary, yet Get treats it as absent and
    // gives the fallback.
    map.Set("c", "");
    PersistentStringDictionary reopened(store, "savedKeys");
    EXPECT_EQ(reopened.ToDictionary(), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"c", ""}}));
    EXPECT_EQ(reopened.Get("c", "fallback"), "fallback");
    EXPECT_EQ(reopened.Get("missing", "fallback"), "fallback");
}

TEST_F(PersistentMaps, HasAsksTheStoreNotTheList)
{
    PersistentBoolDictionary flags(store, "SETTINGS/FLAGS");
    // Written past the dictionary, so the key is found but not listed; any listing of keys would
    // miss it. The 5 reads as true.
    store.SetInt("SETTINGS/FLAGS/written elsewhere", 5);
    EXPECT_TRUE(flags.Has("written elsewhere"));
    EXPECT_TRUE(flags.Get("written elsewhere", false));
    EXPECT_TRUE(flags.Keys().empty());
}

TEST_F(PersistentMaps, BoolsAreStoredAsOneAndZero)
{
    PersistentBoolDictionary flags(store, "F");
    flags.Set("on", true);
    flags.Set("off", false);
    EXPECT_EQ(store.GetInt("F/on", -1), 1);
    EXPECT_EQ(store.GetInt("F/off", -1), 0);
    // A stored false wins over the fallback of true.
    EXPECT_FALSE(flags.Get("off", true));
    EXPECT_TRUE(flags.Get("absent", true));
}

TEST_F(PersistentMaps, NumbersAsTextAreExactAndUnreadableTextIsZero)
{
    PersistentLongDictionary timers(store, "TIMERS_DICTIONARY_KEY");
    // The largest 64-bit value would lose digits if it passed through a double.
    timers.Set("big", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(timers.Get("big", 0), std::numeric_limits<std::int64_t>::max());
    store.SetString("TIMERS_DICTIONARY_KEY/junk", "12 apples");
    // Text that is not wholly a number gives 0: neither the leading 12 nor the fallback 7. Empty
    // text gives the fallback.
    EXPECT_EQ(timers.Get("junk", 7), 0);
    store.SetString("TIMERS_DICTIONARY_KEY/empty", "");
    EXPECT_EQ(timers.Get("empty", 7), 7);

    // The same text whatever the device's number format, and the value comes back as it was.
    PersistentDoubleDictionary doubles(store, "D");
    PersistentFloatDictionary floats(store, "R");
    doubles.Set("x", 0.1);
    floats.Set("x", 2.5e-3f);
    EXPECT_EQ(store.GetString("D/x"), "0.1");
    EXPECT_EQ(store.GetString("R/x"), "0.0025");
    // Compared exactly, not nearly: the stored text must bring back the very same bits.
    EXPECT_EQ(doubles.Get("x", 0), 0.1);
    EXPECT_EQ(floats.Get("x", 0), 2.5e-3f);
    store.SetString("D/comma", "0,5");
    // A comma is not a decimal point here, so the text is unreadable and gives 0, not 0.5 and not
    // the fallback 1.
    EXPECT_EQ(doubles.Get("comma", 1), 0);
}

} // namespace
