/*
 * Checks that a key pattern matches a whole key just as std::regex_match does, by trying each
 * pattern against each key, and that a pattern that doesn't compile falls back to plain
 * comparison.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "qscleancore/keypattern.h"
#include "testsupport/logcapture.h"

namespace {

// The shortcut for plain dotted keys must agree with the full grammar.
TEST(NotifierKeyPattern, MatchesWholeKeyAsTheGrammarDoes)
{
    // An unescaped dot stands for one character other than a line break, so Context.Snap must
    // accept ContextXSnap but refuse the keys with a newline or carriage return in that place.
    const std::vector<std::string> patterns{"Context.Snap",           "Play.Tick", "Play\\.Tick",          "Play.*",
                                            "Config.ImportantChange", "",          "(Context|Config)\\..*"};
    const std::vector<std::string> keys{
        "Context.Snap",           "ContextXSnap", "Context.SnapX", "xContext.Snap", "Context\nSnap",
        "Context\rSnap",          "Play.Tick",    "PlayTick",      "Play.",         "",
        "Config.ImportantChange", "Context.Tempo"};
    for (const auto& pattern : patterns) {
        const qs::KeyPattern compiled(pattern);
        const std::regex reference(pattern, std::regex::ECMAScript);
        for (const auto& key : keys) {
            EXPECT_EQ(compiled.Matches(key), std::regex_match(key, reference)) << pattern << " / " << key;
        }
    }
}

TEST(NotifierKeyPattern, InvalidPatternMatchesOnlyItselfAndSaysSo)
{
    const qs::test::LogCapture capture;
    const qs::KeyPattern pattern("Play[");
    EXPECT_TRUE(pattern.Matches("Play["));
    EXPECT_FALSE(pattern.Matches("Play"));
    const auto records = capture.Records();
    // One record though Matches ran twice: the error is logged once and not per lookup.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, logger::error);
    EXPECT_NE(records[0].message.find("Play["), std::string::npos);
}

} // namespace
