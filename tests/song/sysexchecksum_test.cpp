#include <gtest/gtest.h>

#include "qscore/song/sysexchecksum.h"

namespace {

constexpr const char* kSeparators = ", ;:\t";

TEST(SysExChecksum, CompletesTheCheckedBytesToAMultipleOf128)
{
    // The bytes after the five skipped ones add up to 0x45.
    EXPECT_EQ(qs::ParseSysExHex("F0 41 10 42 12 40 00 05", kSeparators, 5), 0x3B);
    EXPECT_EQ(qs::ParseSysExHex("F0,41;10:42\t12, ,40 0x00 05", kSeparators, 5), 0x3B);
    EXPECT_EQ(qs::ParseSysExHex("F0 41 10 42 12", kSeparators, 5), 0);
    EXPECT_EQ(qs::ParseSysExHex("", kSeparators, 0), 0);
    EXPECT_EQ(qs::ParseSysExHex("80", kSeparators, 0), 0);
    EXPECT_EQ(qs::ParseSysExHex("01", kSeparators, 0), 0x7F);
    // Only the low byte of each token counts, a token without digits is 0, a sign negates.
    EXPECT_EQ(qs::ParseSysExHex("1FFFFFFFFFFFFFFFFFF45 zz", kSeparators, 0), 0x3B);
    EXPECT_EQ(qs::ParseSysExHex("-1 2", kSeparators, 0), 0x7F);
}

} // namespace
