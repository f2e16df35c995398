// Custom space under the mouse: moving it and stretching it.
#include <gtest/gtest.h>

#include <memory>

#include "qscore/display/idisplayable.h"
#include "qscore/objects/pad.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class PadGesturesTest : public MarkingDisplayFixture {
protected:
    // The pad starts at tick 0 with a space of 2, the base for the sums in the tests below.
    PadGesturesTest() : pad(Add<Pad>(Tick{0}, 2)) {}

    const KindGestures& Gestures() const { return GestureTable::Get().For(*pad); }

    // Plays the end of a drag. The distance from fromX to toX matters for a stretch and the tick
    // for a move; the part handed to Finish decides which of the two happens.
    void Release(DisplayObjectType part, int fromX, int toX, Tick tick = 0)
    {
        CursorPos cursor = DropAt(tick, stave);
        cursor.mouseDownPt = {fromX, 0};
        cursor.pt = {toX, 0};
        cursor.dragPt = cursor.pt;
        Gestures().Finish(context, *pad, OutputDeviceType::Screen, cursor, 0,
                          DisplayObjectFactory::CreateForDragging(part, pad));
    }

    std::shared_ptr<Pad> pad;
};

TEST_F(PadGesturesTest, StretchingCountsWholeHalfLineGapsAndNeverGoesBelowOne)
{
    song->StartNewOperation("Stretch", ISong::kOpenOperation);
    // Counted after the operation is opened, so only what the release itself adds would show.
    const int undoBefore = UndoCount();
    refreshed.clear();
    // One pixel short of half a line gap makes no whole step, so there is no change, no undo entry
    // and no redraw.
    Release(DisplayObjectType::PadEnd, 500, 500 + kLineGap / 2 - 1);
    EXPECT_EQ(pad->GetPadSpace(), 2);
    EXPECT_EQ(UndoCount(), undoBefore);
    EXPECT_TRUE(refreshed.empty());

    // Three half gaps to the right: 2 + 3 = 5.
    Release(DisplayObjectType::PadEnd, 500, 500 + 3 * kLineGap / 2);
    EXPECT_EQ(pad->GetPadSpace(), 5);
    // Nine half gaps to the left would give 5 - 9 = -4; the space stops at 1.
    Release(DisplayObjectType::PadEnd, 500, 500 - 9 * kLineGap / 2);
    EXPECT_EQ(pad->GetPadSpace(), 1);
    EXPECT_FALSE(refreshed.empty());
}

TEST_F(PadGesturesTest, MovingIsOneUndoableStep)
{
    // Start names the undo step and the release changes the pad within it, so the caption still
    // holds after the drop and one Undo returns the pad to tick 0.
    Gestures().Start(context, *pad, {}, DisplayObjectType::Pad);
    Release(DisplayObjectType::Pad, 100, 900, 480);
    EXPECT_EQ(pad->GetTick(), 480);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Pad Space");
    song->Undo();
    EXPECT_EQ(pad->GetTick(), 0);

    // The part that is grabbed chooses the caption.
    Gestures().Start(context, *pad, {}, DisplayObjectType::PadEnd);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Stretch Pad Space");
}

TEST_F(PadGesturesTest, ADropWithoutAValidPlaceOrDuringPlayChangesNothing)
{
    CursorPos invalid = DropAt(480, stave);
    invalid.coord.isValid = false;
    Gestures().Finish(context, *pad, OutputDeviceType::Screen, invalid, 0, nullptr);
    SetPlaying(true);
    Gestures().Finish(context, *pad, OutputDeviceType::Screen, DropAt(480, stave), 0, nullptr);
    SetPlaying(false);
    // One check serves both drops, since either would have moved the pad to 480.
    EXPECT_EQ(pad->GetTick(), 0);
}

} // namespace
} // namespace qs::test
