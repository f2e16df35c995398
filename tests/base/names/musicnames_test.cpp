/*
 * Checks the lookups between musical names and the numbers used for key signatures, accidentals
 * and note lengths. Key signature and accidental names are matched exactly, and unknown text falls
 * back to a default, C major or None. Note length names depend on a language code and on the ticks
 * of a crotchet, and there an unknown name gives 0 ticks.
 */
#include <gtest/gtest.h>

#include <climits>

#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/base/names/notevaluenames.h"

namespace {

using qs::KeySigType;
using qs::SharpOrFlat;

TEST(KeySigNames, FromName)
{
    // Either half of a label finds the same type as the whole. Text that differs even by case or a
    // trailing space gives 8, C major, while the exact word "Invalid" gives 0.
    const std::pair<const char*, int> cases[] = {
        {"A Major/F# Minor", 11},
        {"A Major", 11},
        {"FSharp Minor", 11},
        {"Invalid", 0},
        {"C flat Major/A flat Minor", 1},
        {"CFlat Major", 1},
        {"AFlat Minor", 1},
        {"F Minor", 4},
        {"C# Major/A# Minor", 15},
        {"ASharp Minor", 15},
        {"D Minor", 7},
        {"a major", 8},
        {"", 8},
        {"A Major ", 8},
        {"invalid", 8},
        {"E Minor", 9},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(qs::KeySigTypeFromName(name), KeySigType{type}) << name;
}

TEST(KeySigNames, LabelsAndSharpsRoundTrip)
{
    for (int value = 1; value <= 15; ++value) {
        const KeySigType type{value};
        EXPECT_EQ(qs::KeySigTypeFromName(qs::KeySigNameFromType(type)), type);
        // The count is the type less 8, so type 1 gives -7, seven flats, and type 15 gives 7,
        // seven sharps.
        EXPECT_EQ(qs::SharpsFromKeySigType(type), static_cast<int>(type) - 8);
    }
    EXPECT_EQ(qs::KeySigNameFromType(KeySigType::CMajor), "C Major/A Minor");
    EXPECT_EQ(qs::KeySigNameFromType(KeySigType{0}), "Invalid");
    EXPECT_EQ(qs::KeySigNameFromType(KeySigType{16}), "Invalid");
    // Zero cannot mark a bad type, being C major's own count.
    EXPECT_EQ(qs::SharpsFromKeySigType(KeySigType{0}), INT_MAX);
    EXPECT_EQ(qs::SharpsFromKeySigType(KeySigType{-3}), INT_MAX);
}

TEST(KeySigNames, Orders)
{
    std::vector<int> sharpsFirst;
    for (const auto t : qs::KeySigTypesSharpsFirst()) sharpsFirst.push_back(static_cast<int>(t));
    // C major comes first, then one to seven sharps, then one to seven flats.
    EXPECT_EQ(sharpsFirst, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(AccidentalNames, BothWays)
{
    const std::pair<const char*, int> fromName[] = {{"None", 1},    {"Flat", 2},       {"Sharp", 3},
                                                    {"Natural", 4}, {"DoubleFlat", 5}, {"DoubleSharp", 6},
                                                    {"sharp", 1},   {"", 1},           {"Sharp ", 1}};
    for (const auto& [name, value] : fromName) EXPECT_EQ(qs::AccidentalFromName(name), SharpOrFlat{value}) << name;
    const std::pair<int, const char*> toName[] = {{1, "None"}, {2, "Flat"}, {4, "Natural"}, {6, "DoubleSharp"},
                                                  {0, "None"}, {7, "None"}, {-1, "None"}};
    for (const auto& [value, name] : toName) EXPECT_EQ(qs::AccidentalName(SharpOrFlat{value}), name) << value;
}

TEST(NoteValueNames, LanguageChoosesTheNames)
{
    const qs::NoteValueNames british(240, "qsweng");
    // A language code that is not known gets the British names.
    const qs::NoteValueNames other(240, "something");
    const qs::NoteValueNames american(240, "qswusa");
    ASSERT_EQ(british.size(), 21u);
    EXPECT_EQ(qs::ResolutionToTick(british, "Crotchet"), 240);
    EXPECT_EQ(qs::ResolutionToTick(british, "Quarter Note"), 0);
    EXPECT_EQ(qs::ResolutionToTick(other, "Dotted Minim"), 720);
    EXPECT_EQ(qs::ResolutionToTick(american, "Quarter Note"), 240);
    // A half note is 480 ticks, and its two dots add 240 and 120, which makes 840.
    EXPECT_EQ(qs::ResolutionToTick(american, "Doubled-dotted Half Note"), 840);
    EXPECT_EQ(qs::ResolutionToTick(american, "Crotchet"), 0);
    EXPECT_EQ(qs::ResolutionToTick(american, ""), 0);
    EXPECT_EQ(qs::ResolutionToTick(american, "quarter note"), 0);
}

TEST(NoteValueNames, TicksAndTheirText)
{
    EXPECT_EQ(qs::SettingsText(qs::NoteValueNames(240, "qsweng")),
              "15, 30, 45, 60, 90, 105, 120, 180, 210, 240, 360, 420, 480, 720, 840, 960, 1440, 1680, 1920, "
              "2880, 3360");
    const qs::NoteValueNames truncated(100, "qsweng");
    // A sixteenth of 100 is 6.25, an eighth 12.5 and three sixteenths 18.75; the fractions are
    // dropped, not rounded.
    EXPECT_EQ(truncated.Entries()[0].second, 6);
    EXPECT_EQ(truncated.Entries()[1].second, 12);
    EXPECT_EQ(truncated.Entries()[2].second, 18);
    EXPECT_EQ(qs::SettingsText(qs::NoteValueNames{}), "");
}

} // namespace
