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
    void Answer(int numerator, int denominator)
    {
        PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Ok, [=](TimeSigArgs& args) {
            args.numerator = numerator;
            args.denominator = denominator;
        });
    }
};

TEST_F(TimeSigEditorTest, ValuesAreBroughtIntoRangeAndTheDenominatorMustBeAPowerOfTwo)
{
    struct Case {
        TimeSigArgs typed;
        int numerator;
        int denominator;
    };
    const std::vector<Case> accepted{{{0, 0}, 1, 1}, {{40, 64}, 32, 32}, {{3, 8}, 3, 8}, {{7, 16}, 7, 16}};
    for (const auto& c : accepted) {
        const auto edit = dlg::ConvertTimeSigArgs(c.typed);
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->numerator, c.numerator);
        EXPECT_EQ(edit->denominator, c.denominator);
    }
    for (const int denominator : {3, 5, 6, 12, 24}) {
        const auto refused = dlg::ConvertTimeSigArgs({3, denominator});
        ASSERT_FALSE(refused.has_value()) << denominator;
        EXPECT_EQ(refused.error(), "The denominator must be 1, 2, 4, 8, 16 or 32.");
    }
}

TEST_F(TimeSigEditorTest, OkChangesTheSignatureInOneUndoStepInCurrentMode)
{
    const auto timeSig = AddTimeSig(4, 4);
    Answer(6, 8);
    const std::string captionBefore = UndoCaption();
    // Whatever mode was set before, the edit leaves none.
    context.EditSettings().SetEditMode(EditMode::Selected);
    EXPECT_TRUE(Edit(timeSig));
    EXPECT_EQ(std::any_cast<TimeSigArgs>(shown).numerator, 4);
    EXPECT_EQ(timeSig->GetNumerator(), 6);
    EXPECT_EQ(timeSig->GetDenominator(), 8);
    EXPECT_EQ(UndoCaption(), "Edit Time Signature");
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);
    song->Undo();
    EXPECT_EQ(UndoCaption(), captionBefore);
    EXPECT_EQ(timeSig->GetNumerator(), 4);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
}

TEST_F(TimeSigEditorTest, ABadDenominatorOrCancelChangesNothing)
{
    const auto timeSig = AddTimeSig(3, 4);
    const int before = UndoCount();
    Answer(3, 5);
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(ui.Texts().back(), "The denominator must be 1, 2, 4, 8, 16 or 32.");
    PlayUser<TimeSigArgs>(dlg::kTimeSigDialogId, platform::Answer::Cancel,
                          [](TimeSigArgs& args) { args.numerator = 5; });
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(timeSig->GetNumerator(), 3);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
    EXPECT_EQ(UndoCount(), before);

    SetPlaying(true);
    EXPECT_FALSE(Edit(timeSig));
    EXPECT_EQ(dialogRuns, 2);
}

TEST_F(TimeSigEditorTest, ADoubleClickLaysThePageOutAgainAfterAChangeOnly)
{
    const auto timeSig = AddTimeSig(4, 4);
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
