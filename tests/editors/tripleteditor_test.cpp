/*
 * Runs the tuplet editor against a scripted user and checks the number, span and visibility of the
 * tuplet, the undo history and the redraw. Number and span travel as typed text, so the conversion
 * to whole numbers is part of what each edit goes through. A span can also be unset, which is a
 * state of its own that undo has to bring back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/editors/markings/tripleteditor.h"
#include "qscore/markings/triplet.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::TupletArgs;

class TripletEditorTest : public MarkingEditorFixture {
protected:
    // Queues an OK with these texts for the next Edit. They are passed on unchecked, so a test can
    // type something that is no number.
    void Answer(const std::string& number, const std::string& span, bool visible)
    {
        PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Ok, [=](TupletArgs& args) {
            args.noOfNotes = number;
            args.span = span;
            args.visible = visible;
        });
    }
    TupletArgs Shown() const { return std::any_cast<TupletArgs>(shown); }
};

TEST_F(TripletEditorTest, ASpanNeverSetIsSuggestedAndCountsAsSetAfterOk)
{
    const auto tuplet = AddTuplet();
    // The user changes nothing. The 2 suggested for a tuplet of 3 is stored only because OK was
    // pressed.
    PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Ok);
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(Shown().noOfNotes, "3");
    EXPECT_EQ(Shown().span, "2");
    EXPECT_TRUE(Shown().visible);
    EXPECT_EQ(tuplet->GetSpan(), 2);

    PlayUser<TupletArgs>(dlg::kTupletDialogId, platform::Answer::Cancel);
    // With a span set, the dialog shows that 5 and no longer the suggested 2.
    tuplet->EditSpan(5);
    EXPECT_FALSE(Edit(tuplet));
    EXPECT_EQ(Shown().span, "5");
}

TEST_F(TripletEditorTest, OkIsOneUndoStepThatTheSpanIsPartOfAndRedraws)
{
    const auto tuplet = AddTuplet();
    Answer("5", "4", false);
    // Adding the tuplet may have refreshed it already. Clearing the list makes sure that the entry
    // found below comes from the edit.
    refreshed.clear();
    const std::string captionBefore = UndoCaption();
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(tuplet->GetNumberToShow(), 5);
    EXPECT_EQ(tuplet->GetSpan(), 4);
    EXPECT_FALSE(tuplet->IsVisible());
    EXPECT_EQ(UndoCaption(), "Edit tuplet");
    EXPECT_NE(std::ranges::find(refreshed, tuplet.get()), refreshed.end());

    // The span goes back to unset, not to the 2 that the dialog would suggest, and Redo must bring
    // the 4 back with the rest.
    song->Undo();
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
    // One side of each pair is good, so the other alone causes the refusal. 65536 is one past the
    // upper end, and 99999999999 does not even fit a 32-bit integer.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"", "2"}, {"3", ""}, {"0", "2"}, {"3", "0"}, {"x", "2"}, {"3", "2x"}, {"65536", "2"}, {"3", "99999999999"}};
    for (const auto& [number, span] : bad) {
        SCOPED_TRACE(number + "/" + span);
        // Visibility is switched off too, so a refused number must also hold back the part of the
        // answer that was fine.
        Answer(number, span, false);
        EXPECT_FALSE(Edit(tuplet));
        EXPECT_EQ(tuplet->GetNumberToShow(), 3);
        EXPECT_EQ(tuplet->GetSpan(), std::nullopt);
        EXPECT_TRUE(tuplet->IsVisible());
        EXPECT_EQ(UndoCount(), before);
    }
    const auto noNumber = dlg::ConvertTupletArgs({"", "2", true});
    ASSERT_FALSE(noNumber.has_value());
    EXPECT_EQ(noNumber.error(), "The number of notes must be a whole number from 1 to 65535.");
    const auto noSpan = dlg::ConvertTupletArgs({"3", "0", true});
    ASSERT_FALSE(noSpan.has_value());
    EXPECT_EQ(noSpan.error(), "The span must be a whole number from 1 to 65535.");
}

TEST_F(TripletEditorTest, ItWorksWhilePlayingAndALockedTrackKeepsTheTuplet)
{
    // Playback does not stop this editor, unlike the time signature editor.
    SetPlaying(true);
    const auto tuplet = AddTuplet();
    Answer("6", "4", true);
    EXPECT_TRUE(Edit(tuplet));
    EXPECT_EQ(tuplet->GetNumberToShow(), 6);

    const auto track = AddTrack("Locked");
    const auto locked = AddTuplet(track);
    track->SetEditable(false);
    // Edit returns true even though the locked track kept its tuplet, so the result alone does not
    // tell whether anything changed.
    EXPECT_TRUE(Edit(locked));
    EXPECT_EQ(locked->GetNumberToShow(), 3);
    EXPECT_EQ(locked->GetSpan(), std::nullopt);
}

} // namespace
} // namespace qs::test
