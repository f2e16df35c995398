/*
 * Checks a value holder that reads as an empty vector until set, copies deeply, and lets its value
 * be edited in place.
 */
#include "qscore/base/sparsevalue.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs {
namespace {

using Values = SparseValue<std::vector<int>>;

TEST(SparseValue, ReadsAsItsDefaultUntilSetAndCopiesStandAlone)
{
    Values values;
    EXPECT_TRUE(values.Get().empty());
    values.Set({1, 2});
    Values copy(values);
    values.Edit().push_back(3);
    copy.Set({});
    EXPECT_EQ(values.Get(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(copy.Get().empty());
    copy = values;
    EXPECT_EQ(copy.Get(), values.Get());
    EXPECT_NE(&copy.Get(), &values.Get());
}

TEST(SparseValue, AReferenceToAValueSeesItsLaterChanges)
{
    Values values{std::vector<int>{7}};
    const auto& seen = values.Get();
    // Setting the default must keep the storage, or the reference taken above would dangle before
    // the second Set.
    values.Set({});
    values.Set({8, 9});
    EXPECT_EQ(seen, (std::vector<int>{8, 9}));
}

} // namespace
} // namespace qs
