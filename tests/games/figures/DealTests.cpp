/*
 * Draws shapes, doubles the list, shuffles it and counts the result over 200 seeds; a failure
 * names the seed that brings it back. The other test asks for more shapes than the pool holds.
 */
#include "games/figures/cards/FindFigureCard.h"
#include "platform/clock/Clocks.h"

#include <gtest/gtest.h>
#include <map>

namespace mibble::games::figures {
namespace {

using platform::SeededRandom;

TEST(FigureDeal, EveryDealHoldsFourDistinctShapesEachOnTwoCards)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SeededRandom random(seed);
        auto deal = FindFigureCard::GetRandomFigures(kFigureTypeCount, FindFigureCard::PairCount, random);
        // Doubling goes through a copy because a vector must not be given its own range to insert.
        auto copy = deal;
        deal.insert(deal.end(), copy.begin(), copy.end());
        FindFigureCard::ShuffleList(deal, random);
        std::map<std::size_t, int> counts;
        for (auto shape : deal) {
            EXPECT_LT(shape, kFigureTypeCount);
            ++counts[shape];
        }
        // Four shapes at two cards each also fixes the deal at eight cards.
        ASSERT_EQ(counts.size(), 4u) << "seed " << seed;
        for (auto [shape, count] : counts)
            EXPECT_EQ(count, 2) << "seed " << seed << " shape " << shape;
    }
}

TEST(FigureDeal, APoolSmallerThanTheDealGivesWhatItHas)
{
    SeededRandom random(3);
    EXPECT_EQ(FindFigureCard::GetRandomFigures(3, 4, random).size(), 3u);
    EXPECT_TRUE(FindFigureCard::GetRandomFigures(0, 4, random).empty());
}

} // namespace
} // namespace mibble::games::figures
