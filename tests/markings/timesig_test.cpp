/*
 * Checks which time signatures may be filed, how wide they are, when they show as a sign, and how
 * dragging and the editor change them. A change goes through SetTimeSig or a gesture, and values
 * that cannot be filed leave the signature and the undo list as they were. Moving one or accepting
 * its editor asks for the page to be rebuilt.
 */
#include <gtest/gtest.h>

#include "qscore/markings/timesig.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class TimeSigTest : public MarkingsFixture {};

struct WidthCase {
    int numerator;
    int denominator;
    // The expected width in line gaps.
    int gaps;
};

class TimeSigWidth : public TimeSigTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TimeSigWidth, TwoDigitNumbersNeedTwiceTheRoom)
{
    const auto& c = GetParam();
    const auto extents = test::ExtentsOf(*AddTimeSig(0, c.numerator, c.denominator));
    EXPECT_EQ(extents.Width(), c.gaps * kLineGap);
    // The signature is centred on its place: 12/8 is four gaps wide and starts two gaps to the
    // left. One number with two digits is enough to widen it, so 4/16 is as wide as 12/8, while
    // the height stays at four gaps.
    EXPECT_EQ(extents.left, -(c.gaps * kLineGap / 2));
    EXPECT_EQ(extents.Height(), 4 * kLineGap);
}

INSTANTIATE_TEST_SUITE_P(Signatures, TimeSigWidth,
                         ::testing::Values(WidthCase{12, 8, 4}, WidthCase{3, 4, 2}, WidthCase{9, 8, 2},
                                           WidthCase{10, 4, 4}, WidthCase{4, 16, 4}));

struct ValuesCase {
    int numerator;
    int denominator;
    bool fileable;
};

class TimeSigValues : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(TimeSigValues, OnlyPositiveBeatsOfAPowerOfTwoMayBeFiled)
{
    const auto& c = GetParam();
    EXPECT_EQ(TimeSig::IsFileable(c.numerator, c.denominator), c.fileable);
}

// The lower number must be 1, 2, 4, 8 and so on: 1 and 64 pass, while 3 and 6 fail although they
// are positive.
INSTANTIATE_TEST_SUITE_P(Signatures, TimeSigValues,
                         ::testing::Values(ValuesCase{4, 4, true}, ValuesCase{7, 1, true}, ValuesCase{5, 64, true},
                                           ValuesCase{0, 4, false}, ValuesCase{4, 0, false}, ValuesCase{-3, 4, false},
                                           ValuesCase{3, -4, false}, ValuesCase{3, 6, false}, ValuesCase{3, 3, false}));

TEST_F(TimeSigTest, UnfilledPrototypeOpensItsEditorFirst)
{
    // IsValid answers the other way round from its name here: true for 0/0 and -1/4, which cannot
    // be filed, and false for a complete 3/4.
    EXPECT_TRUE(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 0, 0, false)->IsValid());
    EXPECT_TRUE(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, -1, 4, false)->IsValid());
    EXPECT_FALSE(MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, 0, 3, 4, false)->IsValid());
}

TEST_F(TimeSigTest, SetterRefusesValuesThatCannotBeFiled)
{
    auto timeSig = AddTimeSig(0, 3, 4);
    song->StartNewOperation("Edit Time Signature", 1);
    const int before = UndoCount();
    refreshed.clear();
    EXPECT_FALSE(timeSig->SetTimeSig(3, 0, false));
    EXPECT_FALSE(timeSig->SetTimeSig(0, 4, false));
    EXPECT_EQ(UndoCount(), before);
    // A refused pair is refused whole; neither number is taken over.
    EXPECT_EQ(timeSig->GetDenominator(), 4);

    EXPECT_TRUE(timeSig->SetTimeSig(6, 8, false));
    EXPECT_EQ(refreshed.size(), 1u);
    song->Undo();
    EXPECT_EQ(timeSig->GetNumerator(), 3);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
}

TEST_F(TimeSigTest, CommonAndCutTimeSignsOnlyForFourFourAndTwoTwo)
{
    EXPECT_EQ(AddTimeSig(0, 4, 4, true)->GetSign(), SymbolIndex::TimeSigC);
    EXPECT_EQ(AddTimeSig(960, 2, 2, true)->GetSign(), SymbolIndex::TimeSigCSplit);
    // The flag alone is not enough: 3/4 has no sign to show, and 4/4 without the flag is shown in
    // numbers.
    EXPECT_EQ(AddTimeSig(1920, 3, 4, true)->GetSign(), std::nullopt);
    EXPECT_EQ(AddTimeSig(2880, 4, 4, false)->GetSign(), std::nullopt);
}

TEST_F(TimeSigTest, MoveTakesOnlyTheTickAndNotWhilePlaying)
{
    auto timeSig = AddTimeSig(960, 3, 4);
    SetPlaying(true);
    Gestures(*timeSig).Finish(context, *timeSig, OutputDeviceType::Screen, DropAt(1920, stave), 10, nullptr);
    EXPECT_EQ(timeSig->GetTick(), 960);
    SetPlaying(false);

    Gestures(*timeSig).Start(context, *timeSig, {}, DisplayObjectType::TimeSig);
    Gestures(*timeSig).Finish(context, *timeSig, OutputDeviceType::Screen, DropAt(1920, stave), 10, nullptr);
    EXPECT_EQ(timeSig->GetTick(), 1920);
    // The drop names a stave and the call passes 10, yet only the tick is taken; a time signature
    // keeps pitch -1 and no stave.
    EXPECT_EQ(timeSig->GetPitch(), -1);
    EXPECT_EQ(timeSig->GetStave(), nullptr);
    EXPECT_TRUE(PageRebuildAsked());

    song->Undo();
    EXPECT_EQ(timeSig->GetTick(), 960);
}

TEST_F(TimeSigTest, EditorChangeRebuildsThePage)
{
    auto timeSig = AddTimeSig(0, 3, 4);
    // A false answer stands for an editor closed without a change, so no rebuild may follow. The
    // run itself still counts, which is why two runs are expected at the end.
    frame.editorAnswer = false;
    Gestures(*timeSig).LButtonDblClk(context, *timeSig, {}, DisplayObjectType::TimeSig);
    EXPECT_FALSE(PageRebuildAsked());
    frame.editorAnswer = true;
    Gestures(*timeSig).EditProperties(context, *timeSig, {}, DisplayObjectType::TimeSig);
    EXPECT_EQ(frame.editorRuns, 2);
    EXPECT_TRUE(PageRebuildAsked());
}

} // namespace
} // namespace qs::test
