/*
 * Runs the time signature editor against a scripted user and checks the signature, the undo
 * history and the messages shown afterwards. A test first queues the user's answer through
 * PlayUser, then starts the editor with Edit or a double click. The fixture keeps what the dialog
 * was opened with in shown and counts its runs in dialogRuns. The range rules are also checked on
 * ConvertTimeSigArgs alone, without a dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/displayobjecttype.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/editors/markings/timesigeditor.h"
#include "qscore/markings/timesig.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/editors/markingeditorfixture.h"
#include "testsupport/kindcalls.h"

namespace qs::test {
namespace {

using dlg::TimeSigArgs;

class TimeSigEditorTest : public MarkingEditorFixture {
protected:
    // Queues an OK with these two numbers, so it has to come before the Edit or double click that
    // it answers. The lambda copies the numbers because it runs after this method has returned.
    void Answer(int numerator, int denominator)
    {
        PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Ok, [=](TimeSigArgs& args) {
            args.numerator = numerator;
            args.denominator = denominator;
        });
    }
};

// A value out of range is refused with its range, never changed into
// another signature than the one typed.
TEST_F(TimeSigEditorTest, ValuesOutOfRangeAreRefusedAndTheDenominatorMustBeAPowerOfTwo)
{
    // 1/1 and 32/32 are the two ends of both ranges. 7/16 shows that only the denominator has to
    // be a power of two.
    for (const TimeSigArgs typed : {TimeSigArgs{1, 1}, {3, 8}, {7, 16}, {32, 32}}) {
        const auto edit = dlg::ConvertTimeSigArgs(typed);
        ASSERT_TRUE(edit.has_value()) << typed.numerator << "/" << typed.denominator;
        EXPECT_EQ(edit->numerator, typed.numerator);
        EXPECT_EQ(edit->denominator, typed.denominator);
    }
    // The denominator stays a valid 4, so only the numerator can cause the refusal. 0 and 33 lie
    // just outside the range.
    for (const int numerator : {0, -1, 33, 99}) {
        const auto refused = dlg::ConvertTimeSigArgs({numerator, 4});
        ASSERT_FALSE(refused.has_value()) << numerator;
        EXPECT_EQ(refused.error(), "The numerator must be from 1 to 32.");
    }
    // 6, 12 and 24 are even but no powers of two, while 64 is a power of two but past the upper
    // end.
    for (const int denominator : {0, 3, 5, 6, 12, 24, 64}) {
        const auto refused = dlg::ConvertTimeSigArgs({3, denominator});
        ASSERT_FALSE(refused.has_value()) << denominator;
        EXPECT_EQ(refused.error(), "The denominator must be 1, 2, 4, 8, 16 or 32.");
    }
}

TEST_F(TimeSigEditorTest, OkChangesTheSignatureInOneUndoStepInCurrentMode)
{
    const auto timeSig = AddTimeSig(4, 4);
    Answer(6, 8);
    // Taken after the signature was added, so this is the caption that one Undo of the edit must
    // bring back.
    const std::string captionBefore = UndoCaption();
    // Whatever mode was set before, the edit leaves none.
    context.EditSettings().SetEditMode(EditMode::Selected);
    EXPECT_TRUE(Edit(timeSig));
    // The dialog opened with 4 although the answer wrote 6, so shown holds the values from before
    // the user's changes.
    EXPECT_EQ(std::any_cast<TimeSigArgs>(shown).numerator, 4);
    EXPECT_EQ(timeSig->GetNumerator(), 6);
    EXPECT_EQ(timeSig->GetDenominator(), 8);
    EXPECT_EQ(UndoCaption(), "Edit Time Signature");
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);
    // A single Undo has to restore both numbers. Were they two steps, the caption would still be
    // that of the edit.
    song->Undo();
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(timeSig->GetNumerator(), 4);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
}

// A signature still to be given (the palette's "?") offers the one in force
// where it goes, the default before any; one with its numbers shows them.
TEST_F(TimeSigEditorTest, ASignatureStillToBeGivenOffersTheOneInForce)
{
    // Cancels the dialog, so the signature stays unset and only the values offered are read back.
    const auto shownFor = [this](const std::shared_ptr<TimeSig>& timeSig) {
        PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Cancel);
        EXPECT_FALSE(Edit(timeSig));
        const auto args = std::any_cast<TimeSigArgs>(shown);
        return std::pair{args.numerator, args.denominator};
    };
    // The song holds no signature yet, so the 0/0 one is offered the default 4/4.
    EXPECT_EQ(shownFor(Make<TimeSig>(Tick{1920}, 0, 0, false)), std::pair(4, 4));
    Add<TimeSig>(Tick{0}, 3, 4, false);
    Add<TimeSig>(Tick{2880}, 6, 8, false);
    // Tick 1920 lies between the two signatures and gets 3/4. Tick 2880 already gets 6/8, because
    // a signature counts from its own tick onward.
    for (const auto& [tick, expected] :
         {std::pair{Tick{0}, std::pair{3, 4}}, {Tick{1920}, {3, 4}}, {Tick{2880}, {6, 8}}, {Tick{9000}, {6, 8}}}) {
        EXPECT_EQ(shownFor(Make<TimeSig>(tick, 0, 0, false)), expected) << tick;
    }
    EXPECT_EQ(shownFor(Make<TimeSig>(Tick{1920}, 2, 2, false)), std::pair(2, 2));
}

TEST_F(TimeSigEditorTest, ABadDenominatorOrCancelChangesNothing)
{
    const auto timeSig = AddTimeSig(3, 4);
    const int before = UndoCount();
    // The user presses OK on 3/5, so the refusal comes from the conversion after the dialog and is
    // the last text shown.
    Answer(3, 5);
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(ui.Texts().back(), "The denominator must be 1, 2, 4, 8, 16 or 32.");
    // The numerator is changed before the cancel, which shows that the values of a cancelled
    // dialog are dropped.
    PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Cancel,
                          [](TimeSigArgs& args) { args.numerator = 5; });
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(timeSig->GetNumerator(), 3);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
    EXPECT_EQ(UndoCount(), before);

    // During playback the editor gives up before it opens the dialog: the count stays at the two
    // runs above.
    SetPlaying(true);
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(dialogRuns, 2);
}

TEST_F(TimeSigEditorTest, ADoubleClickLaysThePageOutAgainAfterAChangeOnly)
{
    const auto timeSig = AddTimeSig(4, 4);
    // The cancelled double click goes first, while no change has yet asked for a rebuild.
    PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Cancel);
    Gestures(*timeSig).LButtonDblClk(context, *timeSig, {}, DisplayObjectType::TimeSig);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_FALSE(PageRebuildAsked());

    Answer(2, 2);
    Gestures(*timeSig).LButtonDblClk(context, *timeSig, {}, DisplayObjectType::TimeSig);
    EXPECT_EQ(timeSig->GetNumerator(), 2);
    EXPECT_TRUE(PageRebuildAsked());
}

} // namespace
} // namespace qs::test
