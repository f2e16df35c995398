/*
 * Checks that ColourSettings reads and writes each colour as separate red, green and blue texts in
 * a configuration. Missing or unreadable components fall back one by one, and Save writes all of
 * them in a fixed order, which FakeConfig records in writes.
 */
#include <gtest/gtest.h>

#include "qscore/context/coloursettings.h"
#include "testsupport/fakeconfig.h"

namespace {

using qs::Colour;
using qs::ColourSettings;
using qs::test::FakeConfig;

TEST(ColourSettings, EmptyConfigurationGivesTheDefaults)
{
    const FakeConfig config;
    const ColourSettings colours = ColourSettings::Load(config);
    EXPECT_EQ(colours, ColourSettings{});
    EXPECT_EQ(colours.page.value, 0x00FFFFFFu);
    EXPECT_EQ(colours.margin.value, 0x00FCFCFCu);
    EXPECT_EQ(colours.highlight.value, 0x00FF0000u);
    EXPECT_EQ(colours.rulerTriplet.value, 0x0000FF00u);
}

TEST(ColourSettings, StoredComponentsKeepTheirLowestByteAndBadOnesTheDefault)
{
    FakeConfig config;
    // Components keep their lowest byte: 300 - 256 = 44, and -1 becomes 255. "abc" is no number,
    // so green stays at its default of 0.
    config.values["Colors.HandleColor.red"] = "300";
    config.values["Colors.HandleColor.green"] = "abc";
    config.values["Colors.HandleColor.blue"] = "-1";
    config.values["Colors.RulerMarkerColor.green"] = "17";

    const ColourSettings colours = ColourSettings::Load(config);
    EXPECT_EQ(colours.handle, Colour::FromRgb(44, 0, 255));
    EXPECT_EQ(colours.rulerMarker, Colour::FromRgb(0, 17, 0));

    colours.Save(config);
    // Saving writes back the reduced value, so the stored "300" is replaced by "44".
    EXPECT_EQ(config.values["Colors.HandleColor.red"], "44");
    EXPECT_EQ(config.values["Colors.HandleColor.green"], "0");
    EXPECT_EQ(config.values["Colors.HandleColor.blue"], "255");
}

TEST(ColourSettings, SaveWritesEveryComponentInOrderAndLoadsBack)
{
    ColourSettings colours;
    colours.rulerBar = Colour::FromRgb(1, 2, 3);
    FakeConfig config;
    colours.Save(config);

    // Three components for each of eight colours make 24 writes, so index 3 is the red of the
    // second colour.
    ASSERT_EQ(config.writes.size(), 24u);
    EXPECT_EQ(config.writes.front(), "Colors.PageColor.red");
    EXPECT_EQ(config.writes[3], "Colors.MarginColor.red");
    EXPECT_EQ(config.writes.back(), "Colors.RulerMarkerColor.blue");
    EXPECT_EQ(config.values["Colors.PageColor.green"], "255");
    EXPECT_EQ(config.values["Colors.RulerBarColor.blue"], "3");
    EXPECT_EQ(ColourSettings::Load(config), colours);
}

} // namespace
