/*
 * Filters decide which MIDI events pass, and a named set of them is kept in the configuration as
 * three texts: the flags, the controller mask and the override. The tests check the decisions of a
 * single filter first and then the way through SaveFilters and LoadFilters. Bit texts are written
 * with the highest bit on the left, which the expected strings below depend on. A text that cannot
 * be read is logged and replaced by its default, and loading carries on with the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "qscore/context/filtersets.h"
#include "testsupport/fakeconfig.h"
#include "testsupport/logcapture.h"

namespace {

using qs::Filter;
using qs::FilterSets;
using qs::test::FakeConfig;

// Thirty flags with the highest, bit 29, on the left, so the two zeros at the end are bits 1 and
// 0.
const std::string kDefaultFlagsText = "111111111111111111111111111100";
// Controller 0 is the rightmost character, so this mask has 0 to 63 on and 64 to 127 off.
const std::string kDefaultControlText = std::string(64, '0') + std::string(64, '1');

TEST(FilterSets, EmptyConfigurationGivesEightDefaultSets)
{
    FakeConfig config;
    FilterSets sets;
    qs::LoadFilters(config, sets);
    ASSERT_EQ(sets.size(), 8u);
    for (const auto& [type, filter] : sets) {
        EXPECT_EQ(filter.overrideControlChanges, std::optional<bool>{true}) << type;
        EXPECT_EQ(filter.flags.to_string(), kDefaultFlagsText) << type;
        EXPECT_EQ(filter.controlChanges.to_string(), kDefaultControlText) << type;
        // Every controller passes, even 64 and above where the mask is off, because the override
        // is true and the mask is not asked.
        for (int cc = 0; cc < 128; ++cc) EXPECT_TRUE(filter.IsControlChangeEnabled(cc)) << cc;
    }
    EXPECT_EQ(sets.at(qs::FilterList::Default), Filter{});
}

TEST(Filter, OverrideDecidesForEveryControllerElseTheMask)
{
    Filter filter;
    filter.overrideControlChanges = false;
    for (int cc = 0; cc < 128; ++cc) EXPECT_FALSE(filter.IsControlChangeEnabled(cc));

    // An empty override is a third state, neither true nor false, and the one in which the mask
    // counts.
    filter.overrideControlChanges.reset();
    EXPECT_TRUE(filter.IsControlChangeEnabled(0));
    EXPECT_TRUE(filter.IsControlChangeEnabled(63));
    EXPECT_FALSE(filter.IsControlChangeEnabled(64));
    EXPECT_FALSE(filter.IsControlChangeEnabled(127));
    // Numbers outside the mask, here 128 and -1, are answered with false, so callers need not
    // check the range first.
    EXPECT_FALSE(filter.IsControlChangeEnabled(128));
    EXPECT_FALSE(filter.IsControlChangeEnabled(-1));
}

TEST(Filter, ScopeBitsQualifyTheItemBits)
{
    using F = Filter;
    struct Case {
        std::initializer_list<F::Flag> on;
        bool timeSig, trackName, notes;
    };
    // An item bit needs a scope bit beside it. Staves lets time signatures through and
    // UseCurrentTrack lets track names through, but notes pass with neither of these alone: they
    // pass in the fourth row, which has a track scope and a stave scope. Scope bits without items
    // pass nothing.
    const Case cases[] = {
        {{F::TimeSignatures, F::TrackName, F::NoteOnOff}, false, false, false},
        {{F::TimeSignatures, F::TrackName, F::NoteOnOff, F::Staves}, true, false, false},
        {{F::TimeSignatures, F::TrackName, F::NoteOnOff, F::UseCurrentTrack}, false, true, false},
        {{F::TimeSignatures, F::TrackName, F::NoteOnOff, F::Tracks, F::UseCurrentStave}, true, true, true},
        {{F::Tracks, F::Staves}, false, false, false},
    };
    for (const auto& c : cases) {
        Filter filter;
        // A new filter has most flags on, so they are cleared before the bits of the row are set.
        filter.flags.reset();
        for (const auto bit : c.on) filter.Set(bit, true);
        EXPECT_EQ(filter.PassesTimeSignatures(), c.timeSig) << filter.flags;
        EXPECT_EQ(filter.PassesTrackName(), c.trackName) << filter.flags;
        EXPECT_EQ(filter.PassesChannelEvent(F::NoteOnOff), c.notes) << filter.flags;
    }
}

TEST(FilterSets, SavedSetsLoadBackUnchanged)
{
    FilterSets sets;
    Filter& paste = sets[qs::FilterList::Paste];
    paste.overrideControlChanges = false;
    paste.flags.reset().set(12).set(17).set(29);
    paste.controlChanges.reset().set(7).set(127);
    Filter& play = sets[qs::FilterList::Play];
    play.overrideControlChanges.reset();

    FakeConfig config;
    qs::SaveFilters(sets, config);
    std::string flagsText(30, '0');
    // The place in the text is 29 less the bit, so bit 12 lands at 17 and bit 17 at 12.
    flagsText[0] = flagsText[12] = flagsText[17] = '1'; // bits 29, 17, 12: the leftmost is bit 29
    std::string controlText(128, '0');
    // Here the place is 127 less the controller, which puts controller 7 at 120.
    controlText[0] = controlText[120] = '1'; // controllers 127 and 7
    EXPECT_EQ(config.values["Filters.Paste.Flags"], flagsText);
    EXPECT_EQ(config.values["Filters.Paste.ControlChanges"], controlText);
    EXPECT_EQ(config.values["Filters.Paste.OverrideControlChange"], "false");
    EXPECT_EQ(config.values["Filters.Play.OverrideControlChange"], "indeterminate");
    // Two sets with three keys each make six.
    EXPECT_EQ(config.values.size(), 6u) << "only the sets that exist are written";

    FilterSets loaded;
    qs::LoadFilters(config, loaded);
    EXPECT_EQ(loaded.at(qs::FilterList::Paste), paste);
    // "indeterminate" is no bool: the override comes back engaged true.
    EXPECT_EQ(loaded.at(qs::FilterList::Play).overrideControlChanges, std::optional<bool>{true});
}

TEST(FilterSets, FlagTextsOfOtherLengths)
{
    struct Case {
        std::string text;
        unsigned long expected;
    };
    // A short text fills the low bits, so 10 is bit 1, or 0x2. Of the 31 characters in the last
    // row the first 30 are read: the leading 1 is bit 29 and the thirtieth character is bit 0,
    // giving 0x20000001.
    const Case cases[] = {
        {"1", 0x1},
        {"", 0x0},
        {"10", 0x2},
        {"1" + std::string(28, '0') + "1" + "1", 0x20000001}, // 31 characters: the last one is not counted
    };
    for (const auto& c : cases) {
        FakeConfig config;
        config.values["Filters.Paste.Flags"] = c.text;
        EXPECT_EQ(qs::LoadFilter(config, "Paste").flags.to_ulong(), c.expected) << '"' << c.text << '"';
    }
}

TEST(FilterSets, DamagedValueFallsBackToItsDefaultAndLoadingGoesOn)
{
    FakeConfig config;
    // The x is the 31st character, past the 30 that count, and still spoils the whole text.
    config.values["Filters.FileIn.Flags"] = std::string(30, '0') + "x";
    config.values["Filters.FileIn.ControlChanges"] = std::string(128, '1');
    config.values["Filters.Merge.ControlChanges"] = "01a";
    config.values["Filters.Record.Flags"] = "11";

    FilterSets sets;
    // Has to exist before the load, or the warnings would not be captured.
    const qs::test::LogCapture log;
    EXPECT_NO_THROW(qs::LoadFilters(config, sets));
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].severity, logger::warning);
    EXPECT_EQ(records[0].message, "setting Filters.FileIn.Flags holds \"" + std::string(30, '0') +
                                      "x\": invalid bitset char; using the default");
    EXPECT_NE(records[1].message.find("Filters.Merge.ControlChanges"), std::string::npos);
    ASSERT_EQ(sets.size(), 8u);
    EXPECT_EQ(sets[qs::FilterList::FileIn].flags, Filter::kDefaultFlags);
    // The fallback goes value by value: the mask of the same set was readable and is kept.
    EXPECT_TRUE(sets[qs::FilterList::FileIn].controlChanges.all());
    EXPECT_EQ(sets[qs::FilterList::Merge].controlChanges, Filter::kDefaultControlChanges);
    EXPECT_EQ(sets[qs::FilterList::Record].flags.to_ulong(), 0x3u);
}

TEST(FilterSets, NamesOfTheSets)
{
    EXPECT_EQ(qs::FilterList::Name(qs::FilterList::FileIn), "FileIn");
    EXPECT_EQ(qs::FilterList::Name(qs::FilterList::PasteSpecial), "PasteSpecial");
    EXPECT_EQ(qs::FilterList::Name(qs::FilterList::Default), "Default");
    // With eight sets, 8 is the first number past the end, and it gives an empty name.
    EXPECT_EQ(qs::FilterList::Name(8), "");
    EXPECT_EQ(qs::FilterList::Name(-1), "");
}

} // namespace
