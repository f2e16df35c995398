/*
 * Tests how a tuplet's number, span and visibility are edited, from the dialog's record to the
 * undo step. Most tests script the user's answer first and then call Edit, which shows the record
 * to that script and applies what comes back. The record as it was shown is kept by the fixture
 * for checking. The last test opens the real dialog on a filled record and never runs the editor.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include <string>
#include <vector>

#include "dlg/markingeditorfixture.h"
#include "qscore/dlg/tripleteditor.h"
#include "qscore/dlg/tupletdlg.h"
#include "qscore/markings/triplet.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {
namespace {

using dlg::TupletArgs;

class TripletEditorTest : public MarkingEditorFixture {
protected:
    // Three quavers of 120 ticks under a bracket that shows 3.
    std::shared_ptr<Triplet> AddTuplet(const std::shared_ptr<Track>& track = nullptr)
    {
        // Only the first and last notes are handed to the tuplet; the middle one merely lies
        // between them. Without a track the weak pointer stays empty.
        const auto first = AddNote({.tick = 0, .duration = 120, .stave = stave, .track = track});
        AddNote({.tick = 120, .duration = 120, .stave = stave, .track = track});
        const auto last = AddNote({.tick = 240, .duration = 120, .stave = stave, .track = track});
        return Add<Triplet>(std::weak_ptr<Track>(track), std::weak_ptr<Stave>(stave), first, last, SharpOrFlat::None,
                            MusicObjectFlags{}, 1, 15, 15, 20, 3);
    }
    // Must be called before Edit, as it only lays down what the user will do when the dialog with
    // this id comes up.
    void Answer(const std::string& number, const std::string& span, bool visible)
    {
        PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Ok, [=](TupletArgs& args) {
            args.noOfNotes = number;
            args.span = span;
            args.visible = visible;
        });
    }
    // Throws when the last dialog shown did not carry a tuplet record.
    TupletArgs Shown() const { return std::any_cast<TupletArgs>(shown); }
};

TEST_F(TripletEditorTest, ASpanNeverSetIsSuggestedAndCountsAsSetAfterOk)
{
    const auto tuplet = AddTuplet();
    // The user changes nothing, so the 2 stored afterwards is the suggestion itself. Before this
    // OK the tuplet has no span at all.
    PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Ok);
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(Shown().noOfNotes, "3");
    EXPECT_EQ(Shown().span, "2");
    EXPECT_TRUE(Shown().visible);
    EXPECT_EQ(tuplet->GetSpan(), 2);

    PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Cancel);
    // A span that has been set is shown as it is, in place of a suggestion.
    tuplet->EditSpan(5);
    EXPECT_FALSE(Edit(tuplet));
    EXPECT_EQ(Shown().span, "5");
}

TEST_F(TripletEditorTest, OkIsOneUndoStepThatTheSpanIsPartOfAndRedraws)
{
    const auto tuplet = AddTuplet();
    Answer("5", "4", false);
    // Adding the notes may already have asked for redraws; clearing the list leaves only those of
    // the edit.
    refreshed.clear();
    const std::string captionBefore = UndoCaption();
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(tuplet->GetNumberToShow(), 5);
    EXPECT_EQ(tuplet->GetSpan(), 4);
    EXPECT_FALSE(tuplet->IsVisible());
    EXPECT_EQ(UndoCaption(), "Edit tuplet");
    EXPECT_NE(std::ranges::find(refreshed, tuplet.get()), refreshed.end());

    song->Undo();
    // A single undo brings back the earlier caption and all three values, so they were not
    // recorded as separate steps. The span returns to unset, not to the suggested 2.
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(tuplet->GetNumberToShow(), 3);
    EXPECT_EQ(tuplet->GetSpan(), std::nullopt);
    EXPECT_TRUE(tuplet->IsVisible());
    song->Redo();
    EXPECT_EQ(tuplet->GetSpan(), 4);
}

TEST_F(TripletEditorTest, NumbersThatAreNotWholeOrOutOfRangeChangeNothing)
{
    const auto tuplet = AddTuplet();
    const int before = UndoCount();
    // Either value alone is enough to refuse both. 65536 is one above the limit, and the last span
    // is far beyond it.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"", "2"}, {"3", ""}, {"0", "2"}, {"3", "0"}, {"x", "2"}, {"3", "2x"}, {"65536", "2"}, {"3", "99999999999"}};
    for (const auto& [number, span] : bad) {
        SCOPED_TRACE(number + "/" + span);
        // Visibility is switched off in each answer too, so a change applied before the numbers
        // were checked would show.
        Answer(number, span, false);
        EXPECT_FALSE(Edit(tuplet));
        EXPECT_EQ(tuplet->GetNumberToShow(), 3);
        EXPECT_EQ(tuplet->GetSpan(), std::nullopt);
        EXPECT_TRUE(tuplet->IsVisible());
        EXPECT_EQ(UndoCount(), before);
    }
    // Called directly to see the message for each field; the members are the number, the span and
    // the visibility, in that order.
    const auto noNumber = dlg::ConvertTupletArgs({"", "2", true});
    ASSERT_FALSE(noNumber.has_value());
    EXPECT_EQ(noNumber.error(), "The number of notes must be a whole number from 1 to 65535.");
    const auto noSpan = dlg::ConvertTupletArgs({"3", "0", true});
    ASSERT_FALSE(noSpan.has_value());
    EXPECT_EQ(noSpan.error(), "The span must be a whole number from 1 to 65535.");
}

TEST_F(TripletEditorTest, ItWorksWhilePlayingAndALockedTrackKeepsTheTuplet)
{
    SetPlaying(true);
    const auto tuplet = AddTuplet();
    Answer("6", "4", true);
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(tuplet->GetNumberToShow(), 6);

    const auto track = AddTrack("Locked");
    const auto locked = AddTuplet(track);
    track->SetEditable(false);
    // Edit still returns true for the locked track, so its result does not tell whether the tuplet
    // was changed; only the values do.
    EXPECT_TRUE(Edit(locked));
    EXPECT_EQ(locked->GetNumberToShow(), 3);
    EXPECT_EQ(locked->GetSpan(), std::nullopt);
}

TEST_F(TripletEditorTest, TheDialogShowsTheRecord)
{
    const auto tuplet = AddTuplet();
    // The record is filled from the crotchet's duration as well as the tuplet, and the span of 2
    // shown below is the suggestion, since none has been set.
    TupletArgs args = dlg::FillTupletArgs(*tuplet, context.GetCrotchetDuration());
    dlg::TupletDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* number = dialog.findChild<QLineEdit*>("noOfNotes");
    auto* span = dialog.findChild<QLineEdit*>("span");
    auto* visible = dialog.findChild<QCheckBox*>("visible");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(span, nullptr);
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(number->text(), "3");
    EXPECT_EQ(span->text(), "2");
    EXPECT_TRUE(visible->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Tuplet");
    dialog.grab().save(QString::fromStdString(ShownPicture("dialog_tuplet").string()));
    visible->setChecked(false);
    EXPECT_TRUE(dialog.TryOk());
    // OK changes the record alone; putting it into the tuplet is left to the editor.
    EXPECT_FALSE(args.visible);
}

} // namespace
} // namespace qs::test
