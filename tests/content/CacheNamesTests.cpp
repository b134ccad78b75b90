/*
 * Pins by example how level ids become cache names and web addresses, and how long a retry waits.
 * The functions are called directly, with no server, files or shared state.
 */
#include "content/loader/CacheHash.h"
#include "content/loader/LevelId.h"
#include "content/loader/RemoteFileLoader.h"

#include <gtest/gtest.h>

using namespace mibble::content;

TEST(CacheNames, AFileIsNamedByTheHashOfItsRelativePath)
{
    // Caches written before must still be found, so the name is fixed by example.
    EXPECT_EQ(GetHash("/cow/stroke.png"), "M9411OQ32hP7Vc6YwOT2dA==");
}

TEST(CacheNames, OnlyIdsThatStayInTheirFolderAreUsable)
{
    for (const char* id : {"cat", "ice cream", "10", "color_red", "..a", "é"})
        EXPECT_TRUE(IsUsableLevelId(id)) << id;
    // The null case is built with an explicit length of 3, since a plain literal would end after
    // its first letter.
    for (std::string id : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "a\tb", "\x7f", std::string("a\0b", 3)})
        EXPECT_FALSE(IsUsableLevelId(id)) << id;
}

TEST(CacheNames, AddressesCarryIdsPercentEncoded)
{
    EXPECT_EQ(PercentEncode("ice cream"), "ice%20cream");
    EXPECT_EQ(PercentEncode("a?b#c%"), "a%3Fb%23c%25");
    EXPECT_EQ(PercentEncode("Azaz09-._~"), "Azaz09-._~");
}

TEST(RetryWait, DoublesUpToTheCapAndNeverOverflows)
{
    // The wait is 2 to the power of the attempt, held at the cap: attempt 3 gives 8, attempt 4
    // would give 16 and gives 10.
    EXPECT_EQ(RemoteFileLoader::RetryWait(1, 10), 2);
    EXPECT_EQ(RemoteFileLoader::RetryWait(2, 10), 4);
    EXPECT_EQ(RemoteFileLoader::RetryWait(3, 10), 8);
    EXPECT_EQ(RemoteFileLoader::RetryWait(4, 10), 10);
    // 2 to the power of 5000 fits no integer type, so the cap has to act before the power is
    // computed.
    EXPECT_EQ(RemoteFileLoader::RetryWait(5000, 86400), 86400);
    EXPECT_EQ(RemoteFileLoader::RetryWait(3, 0), 0) << "no cap configured: retries follow each other";
}
