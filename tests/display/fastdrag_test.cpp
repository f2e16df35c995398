/*
 * Checks the light image drawn while a note is dragged, by calling FastDrag on a note head and
 * reading what reached the recording device. The fixture sets up one stave, one ruler held by the
 * layout and one note at tick 480; each test then varies the cursor, the snap setting or the
 * ruler.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/base/snap.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/recordingdc.h"

namespace qs {
namespace {

using T = DisplayObjectType;

// A note on a treble stave (pitch 41 sits on the middle line, display pitch
// 35) whose one line of music holds its tick.
class FastDragTest : public test::NoteDrawingFixture {
protected:
    FastDragTest()
    {
        stave = AddStave("Upper", 1, ClefType::Treble);
        ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 1000, stave, stave);
        // The line runs to tick 1920, so both the note's own tick 480 and the drag target 960 fall
        // on it.
        ruler->SetEndTick(1920);
        LayoutOf(context)->InsertRuler(ruler);
        context.EditSettings().SetSnap(Snap::On);
        note = SongKit::MakeNote({.tick = 480, .pitch = 41, .stave = stave, .track = track});
    }
    ~FastDragTest() override { LayoutOf(context)->ClearRulers(); }

    // Builds a drag that began at (500, 300), the same point the tests give the head. Tick and
    // pitch are passed apart from the pixel position, so a test has to keep the two plausible
    // together.
    CursorPos Cursor(Tick tick, DisplayPitch pitch, geom::Point<int> pt) const
    {
        CursorPos cursor;
        cursor.mouseDownPt = {500, 300};
        cursor.dragPt = pt;
        cursor.pt = pt;
        cursor.coord = ScoreCoord{tick, ruler, stave, pitch};
        return cursor;
    }

    std::shared_ptr<Stave> stave;
    std::shared_ptr<Ruler> ruler;
    std::shared_ptr<Note> note;
};

TEST_F(FastDragTest, DrawsADottedHeadBoxWhereTheObjectWouldLand)
{
    auto head = Part(note, T::Note, {500, 300});
    test::RecordingDc dc;
    head->FastDrag(context, dc, DragMode{0}, Cursor(960, 37, {620, 260}), T::Note);
    const auto boxes = dc.CallsNamed("Rectangle");
    ASSERT_EQ(boxes.size(), 1U);
    // The box is 26 wide and 20 high around the cursor at (620, 260): 620 - 13 = 607 and 620 + 13
    // = 633, 260 - 10 = 250 and 260 + 10 = 270.
    EXPECT_EQ(boxes[0].points, (std::vector<geom::Point<int>>{{607, 250}, {633, 270}}));
    // With this raster mode a second drawing of the same box restores the pixels beneath it.
    EXPECT_EQ(boxes[0].state.rop, platform::Rop2::NotXorPen);
    EXPECT_EQ(boxes[0].state.pen.colour, context.ViewSettings().GetHighlightColour());
}

TEST_F(FastDragTest, NothingIsDrawnBackAtTheStartOrWithoutALine)
{
    auto head = Part(note, T::Note, {500, 300});
    test::RecordingDc dc;
    // Snapped back onto its own tick, pitch and stave.
    head->FastDrag(context, dc, DragMode{0}, Cursor(480, 35, {520, 300}), T::Note);
    // Not moved sideways and still on its pitch.
    context.EditSettings().SetSnap(Snap::Off);
    // The tick differs here, but x is still the 500 where the mouse went down, and with snap off
    // that counts as not moved.
    head->FastDrag(context, dc, DragMode{0}, Cursor(960, 35, {500, 300}), T::Note);
    EXPECT_TRUE(dc.Calls().empty());

    context.EditSettings().SetSnap(Snap::On);
    LayoutOf(context)->ClearRulers();
    // This is the very drag that draws a box in the test above. The cursor still carries the
    // ruler, so it is the layout's empty list that stops the drawing.
    head->FastDrag(context, dc, DragMode{0}, Cursor(960, 37, {620, 260}), T::Note);
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
} // namespace qs
