// Custom space on the page: its two marks, moving it and stretching it.
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/displayini.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/pad.h"
#include "qscore/song/iundo.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class PadTest : public MarkingDisplayFixture {
protected:
    PadTest() : pad(Add<Pad>(Tick{0}, 2)) {}

    void Release(DisplayObjectType part, int fromX, int toX, Tick tick = 0)
    {
        CursorPos cursor = DropAt(tick, stave);
        cursor.mouseDownPt = {fromX, 0};
        cursor.pt = {toX, 0};
        cursor.dragPt = cursor.pt;
        pad->Finish(OutputDeviceType::Screen, cursor, 0, DisplayObjectFactory::CreateForDragging(part, pad));
    }

    std::shared_ptr<Pad> pad;
};

TEST_F(PadTest, TwoMarksOnTheScreenWhileLayoutMarksAreShown)
{
    const auto parts = pad->CreateDisplayObjects(OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 2u);
    // The tick's leftmost mark (the bar at 100) and its rightmost (the division at 700).
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Pad);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{100, kTop + kLineGap}));
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::PadEnd);
    EXPECT_EQ(parts[1]->GetPosition(), (geom::Point<int>{700, kTop + kLineGap}));
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{100 - 2 * kLineGap, kTop, 100 + 2 * kLineGap, kTop + 2 * kLineGap}));

    pad->Draw(dc, parts[0]->GetPosition(), parts[0], -1);
    pad->Draw(dc, parts[1]->GetPosition(), parts[1], -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, SignText(SymbolIndex::ARROWLEFT));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{100 - 2 * kLineGap, kTop + 2 * kLineGap}));
    EXPECT_EQ(texts[1].text, SignText(SymbolIndex::ARROWRIGHT));
    EXPECT_EQ(texts[1].points.at(0), (geom::Point<int>{700, kTop + 2 * kLineGap}));
}

TEST_F(PadTest, NoMarksWithoutLayoutMarksOrOffTheScreen)
{
    EXPECT_TRUE(pad->CreateDisplayObjects(OutputDeviceType::Printer).empty());
    EXPECT_TRUE(pad->CreateDisplayObjects(OutputDeviceType::Metafile).empty());
    context.GetDisplayIni()->layoutMarks = 0;
    EXPECT_TRUE(pad->CreateDisplayObjects(OutputDeviceType::Screen).empty());

    RecordingDc printer(platform::Technology::RasterPrinter);
    pad->Draw(printer, {100, 100}, nullptr, -1);
    EXPECT_TRUE(printer.CallsNamed("TextOut").empty());
}

TEST_F(PadTest, StretchingCountsWholeHalfLineGapsAndNeverGoesBelowOne)
{
    song->StartNewOperation("Stretch", ISong::kOpenOperation);
    const int undoBefore = UndoCount();
    refreshed.clear();
    Release(DisplayObjectType::PadEnd, 500, 500 + kLineGap / 2 - 1);
    EXPECT_EQ(pad->GetPadSpace(), 2);
    EXPECT_EQ(UndoCount(), undoBefore);
    EXPECT_TRUE(refreshed.empty());

    Release(DisplayObjectType::PadEnd, 500, 500 + 3 * kLineGap / 2);
    EXPECT_EQ(pad->GetPadSpace(), 5);
    Release(DisplayObjectType::PadEnd, 500, 500 - 9 * kLineGap / 2);
    EXPECT_EQ(pad->GetPadSpace(), 1);
    EXPECT_FALSE(refreshed.empty());
}

TEST_F(PadTest, MovingIsOneUndoableStep)
{
    pad->Start({}, DisplayObjectType::Pad);
    Release(DisplayObjectType::Pad, 100, 900, 480);
    EXPECT_EQ(pad->GetTick(), 480);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Pad Space");
    song->Undo();
    EXPECT_EQ(pad->GetTick(), 0);

    pad->Start({}, DisplayObjectType::PadEnd);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Stretch Pad Space");
}

TEST_F(PadTest, ADropWithoutAValidPlaceOrDuringPlayChangesNothing)
{
    CursorPos invalid = DropAt(480, stave);
    invalid.coord.isValid = false;
    pad->Finish(OutputDeviceType::Screen, invalid, 0, nullptr);
    SetPlaying(true);
    pad->Finish(OutputDeviceType::Screen, DropAt(480, stave), 0, nullptr);
    SetPlaying(false);
    EXPECT_EQ(pad->GetTick(), 0);
}

TEST_F(PadTest, WritesItsSpaceBesideTheCommonKeys)
{
    const auto json = pad->WriteJson();
    EXPECT_EQ(json.at("padSpace"), "2");
    EXPECT_EQ(json.at("objectType"), "Pad");
    EXPECT_EQ(json.at("tick"), "0");
}

} // namespace
} // namespace qs::test
