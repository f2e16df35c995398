/*
 * Checks editing of a custom space from the stored region to the dialog and back.
 * FillScaleRegionArgs turns a ScaleRegion into a ScaleRegionArgs record, ScaleRegionDlg shows and
 * changes that record, and ConvertScaleRegionArgs turns it into an edit that is applied as one
 * undo step. Most tests queue a scripted answer with PlayUser and then call Edit, so the answer
 * has to be in place first. The last test drives the real widgets instead.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "dlg/markingeditorfixture.h"
#include "qscore/dlg/scaleregiondlg.h"
#include "qscore/dlg/scaleregioneditor.h"
#include "qscore/markings/scaleregion.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {
namespace {

using dlg::ScaleRegionArgs;

// The fixture's own stave is listed as "Upper"; a second one is added so that moving a region
// between staves can be told from clearing its stave.
class ScaleRegionEditorTest : public MarkingEditorFixture {
protected:
    ScaleRegionEditorTest() { lower = AddStave("Lower", 2); }

    // A null stave makes a region that belongs to no single stave, which the dialog shows as
    // "[all]".
    std::shared_ptr<ScaleRegion> AddSpace(const std::shared_ptr<Stave>& on,
                                          ScaleRegionAppliesTo appliesTo = ScaleRegionAppliesTo::EndOfLine)
    {
        // Tick 960 is the start of bar 2, shown as "2:1:0", since bars count from 1 and are 960
        // ticks long here.
        return Add<ScaleRegion>(std::weak_ptr<Stave>(on), Tick{960}, 150, true, appliesTo);
    }
    ScaleRegionArgs Shown() const { return std::any_cast<ScaleRegionArgs>(shown); }

    std::shared_ptr<Stave> lower;
};

TEST_F(ScaleRegionEditorTest, FillsFromTheRegionWithItsOwnStaveOrAllSelected)
{
    const auto onUpper = AddSpace(stave);
    const auto flags = context.GetControlFlags();
    const ScaleRegionArgs args = dlg::FillScaleRegionArgs(*onUpper, *song, *flags);
    EXPECT_EQ(args.factor, 150);
    EXPECT_TRUE(args.isRelative);
    // The record holds the extent as a number: 0 is EndOfBar, 1 is EndOfLine and 2 is EndOfSong,
    // so these values must stay in step with the dialog's radio buttons.
    EXPECT_EQ(args.appliesTo, 1);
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
    // Every value differs from what AddSpace set, so a field that failed to carry over would show
    // up below.
    PlayUser<ScaleRegionArgs>(dlg::kScaleRegionDialogId, platform::Answer::Ok, [](ScaleRegionArgs& args) {
        args.factor = 0;
        args.isRelative = false;
        args.appliesTo = 0;
        args.bar = "3:1:0";
        args.stave.Select("Lower");
    });
    const std::string captionBefore = UndoCaption();
    EXPECT_TRUE(Edit(space));
    // Bar 3 starts after two bars of 960 ticks, hence 1920.
    EXPECT_EQ(space->GetTick(), 1920);
    EXPECT_EQ(space->GetFactor(), 0);
    EXPECT_FALSE(space->GetIsRelative());
    EXPECT_EQ(space->GetAppliesTo(), ScaleRegionAppliesTo::EndOfBar);
    EXPECT_EQ(space->GetStave(), lower);
    EXPECT_EQ(UndoCaption(), "Edit Custom Space");

    // A single Undo has to bring back all five fields and the earlier caption; an edit split into
    // several steps would leave some of them changed.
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

    // The record names a stave the song does not have, as if it had gone after the list was
    // filled. The conversion still succeeds.
    const auto edit = dlg::ConvertScaleRegionArgs({1, false, 0, "1:1:0", dlg::ComboBoxData{{"Gone"}, {}, 0, "Gone"}},
                                                  *song, *context.GetControlFlags());
    ASSERT_TRUE(edit.has_value());
    // The optional must hold a value and the pointer inside it must be null; an empty optional
    // would not compare equal.
    EXPECT_EQ(edit->stave, std::optional<std::shared_ptr<Stave>>(nullptr));
}

TEST_F(ScaleRegionEditorTest, ABadBarChangesNothingAndCancelNeither)
{
    const auto space = AddSpace(stave);
    const int before = UndoCount();
    PlayUser<ScaleRegionArgs>(
        dlg::kScaleRegionDialogId, platform::Answer::Ok,
        [](ScaleRegionArgs& args) {
            // The factor is acceptable by itself, so finding it still at 150 afterwards shows that
            // a bad bar stops the whole edit, not just its own field.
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

    // During playback Edit gives up before opening the dialog: the run count stays at the two runs
    // above.
    SetPlaying(true);
    EXPECT_FALSE(Edit(space));
    EXPECT_EQ(dialogRuns, 2);
}

TEST_F(ScaleRegionEditorTest, TheDialogShowsAndReadsBackEveryField)
{
    const auto space = AddSpace(lower);
    ScaleRegionArgs args = dlg::FillScaleRegionArgs(*space, *song, *context.GetControlFlags());
    dlg::ScaleRegionDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* factor = dialog.findChild<QLineEdit*>("factor");
    auto* bar = dialog.findChild<QLineEdit*>("bar");
    auto* relative = dialog.findChild<QCheckBox*>("isRelative");
    auto* toEndOfLine = dialog.findChild<QRadioButton*>("To end of line");
    auto* toEndOfScore = dialog.findChild<QRadioButton*>("To end of score");
    auto* staves = dialog.findChild<QComboBox*>("stave");
    // Controls are looked up by object name, so a renamed one yields null and stops the test here,
    // before it is used.
    ASSERT_TRUE(factor && bar && relative && toEndOfLine && toEndOfScore && staves);
    EXPECT_EQ(factor->text(), "150");
    EXPECT_EQ(bar->text(), "2:1:0");
    EXPECT_TRUE(relative->isChecked());
    EXPECT_TRUE(toEndOfLine->isChecked());
    EXPECT_EQ(staves->currentText(), "Lower");
    EXPECT_EQ(dialog.windowTitle(), "Custom Space");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_scaleregion").string()));

    bar->clear();
    // Real key presses go through the field's input filtering, which setText would bypass; the "x"
    // is dropped and the rest is kept.
    QTest::keyClicks(bar, "4:2:x0");
    EXPECT_EQ(bar->text(), "4:2:0");
    toEndOfScore->click();
    // Index 2 is "[all]", which follows the two stave names.
    staves->setCurrentIndex(2);
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.bar, "4:2:0");
    EXPECT_EQ(args.appliesTo, 2);
    EXPECT_EQ(args.stave.GetSelection(), "[all]");
}

} // namespace
} // namespace qs::test
