/*
 * Checks how the AutoLayoutArgs options travel between a configuration, the object and the list of
 * resolutions. Load and Save are tried against a FakeConfig that holds its values as text by key.
 * FillResolutionList turns the stored name into a selected index, and TakeChosenResolution turns
 * the index back into a name.
 */
#include <gtest/gtest.h>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "testsupport/fakeconfig.h"

namespace {

using qs::NoteValueNames;
using qs::dlg::AutoLayoutArgs;
using qs::test::FakeConfig;

TEST(AutoLayoutArgs, AConfigurationWithoutItsKeysGivesEverythingButAudioQuantiseChecked)
{
    // These fields are set to something other than their defaults first, so the checks show that
    // Load overwrites them when a key is missing and does not just leave them alone.
    AutoLayoutArgs args;
    args.ConcatenateNotes = false;
    args.AudioQuantise = true;
    args.Resolution = "Crotchet";
    args.StaccatoIndex = 2;
    args.Load(FakeConfig{});

    EXPECT_TRUE(args.ConcatenateNotes);
    EXPECT_FALSE(args.AudioQuantise);
    EXPECT_TRUE(args.VisualQuantise && args.AutoResolution && args.AutoSplit && args.AutoRest && args.AutoOrient &&
                args.AutoFlip && args.AutoAccident && args.AutoBeam);
    EXPECT_EQ(args.Resolution, "");
    EXPECT_EQ(args.DotsOrTiesIndex, 0);
    EXPECT_EQ(args.StaccatoIndex, 0);
}

TEST(AutoLayoutArgs, SavedOptionsLoadBackUnderTheirKeys)
{
    AutoLayoutArgs saved;
    saved.ConcatenateNotes = false;
    saved.AudioQuantise = true;
    saved.AutoBeam = false;
    saved.Resolution = "Quaver";
    saved.DotsOrTiesIndex = 1;
    saved.StaccatoIndex = 2;
    FakeConfig config;
    saved.Save(config);

    EXPECT_EQ(config.values.at("Dialogs.AutoLayout.ConcatenateNotes"), "false");
    EXPECT_EQ(config.values.at("Dialogs.AutoLayout.Resolution"), "Quaver");
    EXPECT_EQ(config.values.at("Dialogs.AutoLayout.StaccatoIndex"), "2");
    AutoLayoutArgs loaded;
    loaded.Load(config);
    EXPECT_FALSE(loaded.ConcatenateNotes);
    EXPECT_TRUE(loaded.AudioQuantise);
    EXPECT_FALSE(loaded.AutoBeam);
    EXPECT_TRUE(loaded.AutoRest);
    EXPECT_EQ(loaded.Resolution, "Quaver");
    EXPECT_EQ(loaded.DotsOrTiesIndex, 1);
    EXPECT_EQ(loaded.StaccatoIndex, 2);
}

TEST(AutoLayoutArgs, TheResolutionListSelectsTheStoredNameOnlyWhenItIsInTheTable)
{
    const NoteValueNames names(240, "qsw");
    AutoLayoutArgs args;
    args.Resolution = "Crotchet";
    args.FillResolutionList(names);
    ASSERT_EQ(args.resolutions.names.size(), names.size());
    ASSERT_GE(args.resolutions.selected, 0);
    EXPECT_EQ(args.resolutions.names[static_cast<std::size_t>(args.resolutions.selected)], "Crotchet");

    // Index 0 stands for the user picking the first entry; its name in the table must become the
    // stored one.
    args.resolutions.selected = 0;
    args.TakeChosenResolution();
    EXPECT_EQ(args.Resolution, names.begin()->first);

    // This name is not in the table, so nothing is selected (-1). Taking the choice then must keep
    // the old name, and must not use -1 as an index.
    args.Resolution = "Quarter Note";
    args.FillResolutionList(names);
    EXPECT_EQ(args.resolutions.selected, -1);
    args.TakeChosenResolution();
    EXPECT_EQ(args.Resolution, "Quarter Note");
}

} // namespace
