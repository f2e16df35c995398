/*
 * Checks how a version text is split at its dots into four numbers, which errors a bad text gives,
 * and how versions compare with the running one.
 */
#include <gtest/gtest.h>

#include "qscore/context/version.h"

namespace {

TEST(Version, ReadsFourNumbersAndDropsEmptyParts)
{
    struct Case {
        const char* text;
        const char* expected; // empty: an error
    };
    // Each part is read up to its first non-digit, so "2x" gives 2, and a fifth part is ignored.
    for (const Case& c :
         {Case{"4.0.184.0", "4.0.184.0"}, Case{"4..0.184.0", "4.0.184.0"}, Case{" 1.2x.3.4.5", "1.2.3.4"},
          Case{"4.0.184", ""}, Case{"a.b.c.d", ""}, Case{"4.0.99999999999.0", ""}, Case{"", ""}}) {
        const auto version = qs::Version::Parse(c.text);
        if (*c.expected == '\0') {
            EXPECT_FALSE(version) << c.text;
        } else {
            ASSERT_TRUE(version) << c.text;
            EXPECT_EQ(version->ToString(), c.expected);
        }
    }
    EXPECT_EQ(qs::Version::Parse("4.0.99999999999.0").error().text, "stoi argument out of range");
    // A missing fourth part fails like one that is no number.
    EXPECT_EQ(qs::Version::Parse("4.0.184").error().text, "invalid stoi argument");
}

TEST(Version, DiffersWhenAnyPartDiffers)
{
    // This text has to change together with RunningVersion.
    EXPECT_EQ(*qs::Version::Parse("4.0.184.0"), qs::RunningVersion);
    EXPECT_NE(*qs::Version::Parse("4.0.184.1"), qs::RunningVersion);
    EXPECT_NE(*qs::Version::Parse("4.0.185.0"), qs::RunningVersion);
}

} // namespace
