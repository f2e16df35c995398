/*
 * Checks that CutUtf8 keeps to a byte limit without splitting a character: the three bytes
 * "\xE2\x82\xAC" cut to 2 give an empty text.
 */
#include <gtest/gtest.h>

#include "common/utf8cut.h"

namespace {

TEST(CutUtf8, NeverSplitsACharacter)
{
    EXPECT_EQ(qs::CutUtf8("abc", 5), "abc");
    EXPECT_EQ(qs::CutUtf8("abc", 2), "ab");
    EXPECT_EQ(qs::CutUtf8("a\xC3\xA9", 2), "a");
    EXPECT_EQ(qs::CutUtf8("a\xC3\xA9", 3), "a\xC3\xA9");
    EXPECT_EQ(qs::CutUtf8("\xE2\x82\xAC", 2), "");
    EXPECT_EQ(qs::CutUtf8("", 0), "");
}

} // namespace
