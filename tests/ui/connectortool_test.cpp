/*
 * Joins notes by pressing, dragging and releasing the mouse on the page, then reads the outcome
 * from the notes, the undo list and the recorded messages. The fixture keeps the notes in tick
 * order, so a test picks them by index and At turns them into pixels. A drag from one note to
 * another connects the two, while a drag begun on empty page draws a band round the notes to join.
 * The undo list starts empty, so any step found in it later comes from the test itself. Dialog
 * handlers are set before the drag, as the dialog opens while the release is handled.
 */
#include <gtest/gtest.h>

#include <QRegion>

#include <algorithm>
#include <vector>

#include "qscore/base/names/builtintables.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/tupletargs.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "ui/paintwatch.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

constexpr int kTieTool = 4;
constexpr int kInvertedTieTool = 5;
constexpr int kSlurTool = 6;
constexpr int kTupletTool = 8;
constexpr int kBeamTool = 10;

// The sixteen crotchets; notes 2 and 3 share a pitch, so that they tie.
class ConnectorToolTest : public test::ToolFixture {
protected:
    ConnectorToolTest()
    {
        // The list can hold other objects than notes, so the cast picks the notes out and the rest
        // are skipped.
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(object)) notes.push_back(note);
        }
        // The tests count on index order being time order: note n stands at tick n * 240, so
        // notes[10] is at 2400.
        std::ranges::sort(notes, {}, [](const auto& note) { return note->GetTick(); });
        notes[3]->SetPitch(notes[2]->GetPitch());
        // The pitch change above is setup. Its step and any open operation are dropped, or the
        // checks for an empty undo list and for Modified would fail before a tool was used.
        song->ClearUndo();
        undoManager.ResetOperation();
        Settle();
    }

    QPoint At(const std::shared_ptr<Note>& note) { return PixelOfObject(*note); }
    // Reports an undo operation still open, which the undo list's emptiness or count would not
    // show.
    bool Modified() const { return undoManager.InOperation(); }

    std::vector<std::shared_ptr<Note>> notes;
};

TEST_F(ConnectorToolTest, DraggingBackwardsTiesTheNotesInTheirOrder)
{
    ChooseTool(kTieTool);
    Drag(At(notes[3]), At(notes[2]));
    ASSERT_TRUE(notes[2]->GetTieRight());
    // Both ends must hold the same tie, with the earlier note on its left although the drag began
    // at the later one.
    EXPECT_EQ(notes[2]->GetTieRight(), notes[3]->GetTieLeft());
    EXPECT_EQ(UndoCaption(), "Tie Notes");
    // The two notes share a pitch, so the question asked of differing pitches must not come up.
    EXPECT_TRUE(interaction.Texts().empty());
    SaveShown("connectortool_tie");
    song->Undo();
    EXPECT_FALSE(notes[2]->GetTieRight());
}

TEST_F(ConnectorToolTest, TheInvertedTieGoesOnTheOtherSide)
{
    ChooseTool(kTieTool);
    Drag(At(notes[2]), At(notes[3]));
    const auto plain = std::dynamic_pointer_cast<TieImpl>(notes[2]->GetTieRight());
    ASSERT_TRUE(plain);
    // The side a plain tie takes is read from the program rather than written down here, so the
    // test holds for either value.
    const int usual = plain->GetOrientation();
    // Takes the plain tie away, so that the second drag starts from the same untied notes and the
    // tie read afterwards can only be the inverted one.
    song->Undo();
    ChooseTool(kInvertedTieTool);
    Drag(At(notes[2]), At(notes[3]));
    const auto inverted = std::dynamic_pointer_cast<TieImpl>(notes[2]->GetTieRight());
    ASSERT_TRUE(inverted);
    EXPECT_EQ(inverted->GetOrientation(), usual == 0 ? 1 : 0);
}

// A connection the rules refuse, or whose warning is answered No, makes no
// tie and leaves no step and no change; a press refused opens none.
TEST_F(ConnectorToolTest, ARefusedDragMakesNoTieAndLeavesNoStep)
{
    ChooseTool(kTieTool);
    Drag(At(notes[4]), At(notes[4]) + QPoint(4, 0)); // onto itself, past the move tolerance
    // Comparing the whole list also proves that the message came once and that nothing else was
    // said.
    EXPECT_EQ(interaction.Texts(), std::vector<std::string>{"A note cannot be tied to itself."});
    // Another pitch asks; the answer Cancel makes no tie.
    Drag(At(notes[5]), At(notes[6]));
    EXPECT_FALSE(notes[5]->GetTieRight());
    EXPECT_FALSE(notes[4]->GetTieRight());
    // Two traces are looked for: a finished step in the list, and below it an operation opened by
    // the press and left open.
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty()) << UndoCaption();
    EXPECT_FALSE(Modified());

    // A press on a note tied on both sides is refused before any line is drawn.
    Drag(At(notes[2]), At(notes[3]));
    ASSERT_TRUE(notes[3]->GetTieLeft());
    // Note 3 now takes the pitch of note 4, so the next drag ties them without a question. With
    // the tie from note 2 it is then tied on both sides.
    notes[3]->SetPitch(notes[4]->GetPitch());
    Drag(At(notes[3]), At(notes[4]));
    ASSERT_TRUE(notes[3]->GetTieRight());
    // The ties just made are in the undo list, so the refused drag is measured by an unchanged
    // count and not by an empty list.
    const auto steps = undoManager.GetUndo().GetUndoCount();
    Drag(At(notes[3]), At(notes[5]));
    EXPECT_EQ(interaction.Texts().back(), "Can't tie from that object.");
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), steps);
    // The refusal is the tool's and names the program alone; the rule of the
    // tie above came under the song's window caption.
    EXPECT_EQ(interaction.Prompts().back().caption, ProductCaption);
    EXPECT_EQ(interaction.Prompts().back().icon, platform::MessageIcon::Warning);
    EXPECT_NE(interaction.Prompts().front().caption, ProductCaption);
}

TEST_F(ConnectorToolTest, AClickWithAConnectorToolConnectsNothing)
{
    ChooseTool(kSlurTool);
    // Something has to be selected beforehand, or the count of 0 after the click would prove
    // nothing.
    song->GetSelectList().AddObject(notes[7]);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, At(notes[2]));
    EXPECT_FALSE(notes[2]->GetSlurRight());
    EXPECT_EQ(song->GetSelectList().GetCount(), 0);
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());

    // The same tool then slurs on a real drag, which shows that the click failed for want of
    // movement and not because the tool was inactive.
    Drag(At(notes[6]), At(notes[9]));
    EXPECT_TRUE(notes[6]->GetSlurRight());
    EXPECT_EQ(UndoCaption(), "Slur Selected Notes");
}

TEST_F(ConnectorToolTest, ABeamNeedsTailsAndABandBeamsWhatItSelects)
{
    ChooseTool(kBeamTool);
    Drag(At(notes[2]), At(notes[3]));
    EXPECT_EQ(interaction.Texts(), std::vector<std::string>{"Can't beam from that object."});
    EXPECT_FALSE(notes[2]->GetBeam());
    EXPECT_FALSE(Modified());

    // At 120 ticks, half a crotchet, these four become quavers, which have tails to beam. The
    // first pair is for the drag from note to note, the second for the band.
    for (int i : {8, 9, 10, 11}) notes[i]->SetDuration(120, DoubleDotted::No);
    song->ClearUndo();
    Settle();
    Drag(At(notes[8]), At(notes[9]));
    ASSERT_TRUE(notes[8]->GetBeam());
    EXPECT_EQ(UndoCaption(), "Beam Notes");

    // A band around the next two quavers beams them.
    Drag(PixelOfNote(10 * 240 - 60, 44), PixelOfNote(11 * 240 + 60, 20));
    ASSERT_TRUE(notes[10]->GetBeam());
    // One beam shared by both notes is wanted. The assertion before it rules out two empty
    // pointers comparing equal.
    EXPECT_EQ(notes[10]->GetBeam(), notes[11]->GetBeam());
    SaveShown("connectortool_beams");
}

TEST_F(ConnectorToolTest, TheTupletToolOffersTheBracketFirst)
{
    ChooseTool(kTupletTool);
    std::vector<std::string> offered;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        // The record must be of the tuplet's type and the id the tuplet dialog's; any other dialog
        // is cancelled without being noted.
        if (auto* args = dlg::RecordOf<dlg::TupletArgs>(record); args && id == dlg::kTupletDialogId) {
            offered.push_back(args->noOfNotes);
            return platform::Answer::Cancel;
        }
        return platform::Answer::Cancel;
    });
    Drag(At(notes[4]), At(notes[6]));
    // Notes 4, 5 and 6 lie under the drag, hence an offer of 3.
    EXPECT_EQ(offered, std::vector<std::string>{"3"});
    EXPECT_FALSE(notes[4]->GetTripletRight());
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());

    // Ok with the record untouched accepts the values as offered. The drag now runs backwards, yet
    // the bracket must still start at note 4.
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    Drag(At(notes[6]), At(notes[4]));
    EXPECT_TRUE(notes[4]->GetTripletRight());
    EXPECT_FALSE(undoManager.GetUndo().IsUndoListEmpty());
    SaveShown("connectortool_tuplet");
}

// The drag line and the band are taken off the screen before the tuplet
// dialog opens, not only after it closes.
TEST_F(ConnectorToolTest, TheLineAndTheBandAreOffTheScreenWhileTheDialogIsOpen)
{
    ChooseTool(kTupletTool);
    test::PaintWatch watch(Surface());
    std::vector<QRegion> paintedBeforeDialog;
    interaction.SetDialogHandler([&](int, std::any&) {
        // Copies what has been repainted up to the moment the dialog opens; painting done after it
        // closes cannot get into this copy.
        paintedBeforeDialog.push_back(watch.painted);
        return platform::Answer::Cancel;
    });
    const auto dragThenWatchTheRelease = [&](QPoint from, QPoint to) {
        Press(from);
        // Four steps of a quarter each, the last landing on `to`, so the line or band is fully
        // drawn before the release.
        for (int i = 1; i <= 4; ++i) Move(from + (to - from) * i / 4, Qt::LeftButton);
        // Forgets the painting done by the moves themselves, which covers the same places and
        // would satisfy the checks without any erasing.
        watch.painted = QRegion();
        Release(to);
    };
    const QPoint lineFrom = At(notes[4]);
    const QPoint lineTo = At(notes[6]);
    dragThenWatchTheRelease(lineFrom, lineTo);
    const QPoint bandFrom = PixelOfNote(8 * 240 - 60, 44);
    const QPoint bandTo = PixelOfNote(10 * 240 + 60, 20);
    dragThenWatchTheRelease(bandFrom, bandTo);
    // One dialog for each of the two gestures; the assertion also guards the indexing below.
    ASSERT_EQ(paintedBeforeDialog.size(), 2U);
    EXPECT_TRUE(paintedBeforeDialog[0].contains((lineFrom + lineTo) / 2)) << "the line";
    // The point tested is on the band's left edge, halfway down, so it lies on the outline and not
    // merely inside the band.
    EXPECT_TRUE(paintedBeforeDialog[1].contains(QPoint(bandFrom.x(), (bandFrom.y() + bandTo.y()) / 2))) << "the band";
}

// A band offers the bracket from the earliest note it holds to the latest,
// however the selection is ordered.
TEST_F(ConnectorToolTest, ABandOffersTheTupletFromItsEarliestNoteToItsLatest)
{
    ChooseTool(kTupletTool);
    std::vector<std::pair<std::string, std::string>> offered;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        if (auto* args = dlg::RecordOf<dlg::TupletArgs>(record); args && id == dlg::kTupletDialogId) {
            offered.emplace_back(args->noOfNotes, args->span);
        }
        return platform::Answer::Ok;
    });
    // Drawn from right to left, ticks 2460 to 1860, the band holds notes 8, 9 and 10 at 1920, 2160
    // and 2400. Notes 7 and 11, at 1680 and 2640, stay outside.
    Drag(PixelOfNote(10 * 240 + 60, 20), PixelOfNote(8 * 240 - 60, 44));
    // Three notes in the time of two, offered once.
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, std::string>>{{"3", "2"}}));
    ASSERT_TRUE(notes[8]->GetTripletRight());
    EXPECT_EQ(notes[8]->GetTripletRight(), notes[10]->GetTripletLeft());
    EXPECT_TRUE(interaction.Texts().empty());
}

} // namespace
} // namespace qs
