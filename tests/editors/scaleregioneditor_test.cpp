/*
 * Checks the custom space dialog in both directions: the record filled from a region, and the
 * region changed from a confirmed record. The fixture's own stave and a second one, Lower, supply
 * the stave list, which ends in an entry for all staves. Tests of the whole path script an answer
 * with PlayUser and then call Edit, while others call the fill and convert functions directly.
 * Undo captions and counts show whether an edit became one step or none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/context/iprogramservices.h"
#include "qscore/editors/markings/scaleregioneditor.h"
#include "qscore/markings/scaleregion.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::ScaleRegionArgs;

class ScaleRegionEditorTest : public MarkingEditorFixture {
protected:
    // The second stave gives the list a real choice and the edits somewhere to move a region to.
    ScaleRegionEditorTest() { lower = AddStave("Lower", 2); }

    ScaleRegionArgs Shown() const { return std::any_cast<ScaleRegionArgs>(shown); }

    std::shared_ptr<Stave> lower;
};

TEST_F(ScaleRegionEditorTest, FillsFromTheRegionWithItsOwnStaveOrAllSelected)
{
    const auto onUpper = AddSpace(stave);
    const auto flags = context.Services().GetControlFlags();
    const ScaleRegionArgs args = dlg::FillScaleRegionArgs(*onUpper, *song, *flags);
    EXPECT_EQ(args.factor, 150);
    EXPECT_TRUE(args.isRelative);
    // appliesTo is the position of the choice: 0 is the end of the bar, 1 the end of the line and
    // 2 the end of the song.
    EXPECT_EQ(args.appliesTo, 1);
    // Positions count bars from 1 and a bar here has 960 ticks, so tick 960 is the start of bar 2.
    EXPECT_EQ(args.bar, "2:1:0");
    EXPECT_EQ(args.stave.strings, (std::vector<std::string>{"Upper", "Lower", "[all]"}));
    EXPECT_EQ(args.stave.GetSelection(), "Upper");

    const auto everywhere = AddSpace(nullptr, ScaleRegionAppliesTo::EndOfSong);
    const ScaleRegionArgs all = dlg::FillScaleRegionArgs(*everywhere, *song, *flags);
    EXPECT_EQ(all.stave.GetSelection(), "[all]");
    EXPECT_EQ(all.appliesTo, 2);
}

TEST_F(ScaleRegionEditorTest, OkAppliesEveryFieldInOneUndoStep)
{
    const auto space = AddSpace(nullptr);
    PlayUser<ScaleRegionArgs>(dlg::kScaleRegionDialogId, platform::Answer::Ok, [](ScaleRegionArgs& args) {
        args.factor = 0;
        args.isRelative = false;
        args.appliesTo = 0;
        args.bar = "3:1:0";
        args.stave.Select("Lower");
    });
    // Getting this caption back after one Undo shows that the five fields were stored as a single
    // step.
    const std::string captionBefore = UndoCaption();
    EXPECT_TRUE(Edit(space));
    // Bar 3 starts at (3 - 1) * 960 = 1920.
    EXPECT_EQ(space->GetTick(), 1920);
    EXPECT_EQ(space->GetFactor(), 0);
    EXPECT_FALSE(space->GetIsRelative());
    EXPECT_EQ(space->GetAppliesTo(), ScaleRegionAppliesTo::EndOfBar);
    EXPECT_EQ(space->GetStave(), lower);
    EXPECT_EQ(UndoCaption(), "Edit Custom Space");

    song->Undo();
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(space->GetTick(), 960);
    EXPECT_EQ(space->GetFactor(), 150);
    EXPECT_TRUE(space->GetIsRelative());
    EXPECT_EQ(space->GetAppliesTo(), ScaleRegionAppliesTo::EndOfLine);
    EXPECT_EQ(space->GetStave(), nullptr);
}

TEST_F(ScaleRegionEditorTest, AllClearsTheStaveAndANameNoLongerThereDoesToo)
{
    const auto space = AddSpace(stave);
    PlayUser<ScaleRegionArgs>(dlg::kScaleRegionDialogId, platform::Answer::Ok,
                              [](ScaleRegionArgs& args) { args.stave.Select("[all]"); });
    EXPECT_TRUE(Edit(space));
    EXPECT_EQ(space->GetStave(), nullptr);

    // The record is converted directly because its list holds a name that no stave of the song
    // has.
    const auto edit = dlg::ConvertScaleRegionArgs({1, false, 0, "1:1:0", dlg::ComboBoxData{{"Gone"}, {}, 0, "Gone"}},
                                                  *song, *context.Services().GetControlFlags());
    ASSERT_TRUE(edit.has_value());
    // An optional that holds a null pointer means "clear the stave"; an empty optional would
    // compare unequal and fail here.
    EXPECT_EQ(edit->stave, std::optional<std::shared_ptr<Stave>>(nullptr));
}

TEST_F(ScaleRegionEditorTest, ABadBarChangesNothingAndCancelNeither)
{
    const auto space = AddSpace(stave);
    const int before = UndoCount();
    PlayUser<ScaleRegionArgs>(
        dlg::kScaleRegionDialogId, platform::Answer::Ok,
        [](ScaleRegionArgs& args) {
            // The factor is changed along with the bad position, so the 150 found at the end shows
            // that no field is stored on its own.
            args.factor = 20;
            args.bar = "2::x";
        },
        true);
    EXPECT_FALSE(Edit(space));
    EXPECT_EQ(refusal, "\"2::x\" is not a position: give bar:beat:tick");
    PlayUser<ScaleRegionArgs>(dlg::kScaleRegionDialogId, platform::Answer::Cancel,
                              [](ScaleRegionArgs& args) { args.factor = 20; });
    EXPECT_FALSE(Edit(space));
    EXPECT_EQ(space->GetFactor(), 150);
    EXPECT_EQ(UndoCount(), before);

    SetPlaying(true);
    EXPECT_FALSE(Edit(space));
    // The two runs are the refused one and the cancelled one; while playing, no third dialog
    // opens.
    EXPECT_EQ(dialogRuns, 2);
}

} // namespace
} // namespace qs::test
