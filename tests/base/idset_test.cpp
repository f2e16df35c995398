#include "qscore/base/idset.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace qs {
namespace {

// The set answers as a set of ints does, for every id an object may carry,
// through the growth of a whole song's step and the clearing after it.
TEST(IdSet, HoldsExactlyTheIdsPutInThroughGrowthAndClearing)
{
    const std::vector<int> edges{-1, 0, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -2};
    for (const int big : {10, 100000}) {
        IdSet ids;
        std::set<int> expected;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < big; ++i) {
                const int id = i * 7919 - 5000;
                ids.insert(id);
                expected.insert(id);
            }
            for (const int id : edges) {
                ids.insert(id);
                expected.insert(id);
            }
            for (int probe = -20000; probe < 8000 * big; probe += 977) {
                EXPECT_EQ(ids.contains(probe), expected.contains(probe)) << probe;
            }
            for (const int id : edges) EXPECT_TRUE(ids.contains(id)) << id;
            ids.clear();
            for (const int id : edges) EXPECT_FALSE(ids.contains(id)) << id;
            EXPECT_FALSE(ids.contains(-5000));
            expected.clear();
        }
    }
}

} // namespace
} // namespace qs
