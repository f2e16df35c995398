/*
 * Drags and double-clicks beams through the gestures that the shared table finds for them, then
 * reads back the end pitches, the orientation and the undo steps. Each test builds a beam with
 * both ends at pitch 60, so a changed end shows directly how far it went. A drag is a Start on one
 * part of the beam followed by a Finish with the pointer's two positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/beam.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

class BeamGesturesTest : public SongFixture {
protected:
    // A line gap of 10 makes one pitch step 5 units of pointer travel; the expected pitches below
    // depend on it.
    BeamGesturesTest() { context.PageGeometry().SetLineGap(10); }

    std::shared_ptr<Beam> Beamed(const std::vector<Tick>& ticks)
    {
        std::vector<std::shared_ptr<Note>> notes;
        for (const Tick tick : ticks) notes.push_back(AddNote({.tick = tick, .pitch = 30, .duration = 120}));
        auto beam = AddBeam(notes, 1);
        beam->SetLeftPitch(60);
        beam->SetRightPitch(60);
        return beam;
    }

    // A drag of the part by dy units, dropped where no line is laid out: the
    // ends follow the pointer and no stem is checked.
    void Drag(const std::shared_ptr<Beam>& beam, DisplayObjectType part, int dy)
    {
        const KindGestures& gestures = GestureTable::Get().For(*beam);
        gestures.Start(context, *beam, {}, part);
        CursorPos cursor;
        cursor.mouseDownPt = {0, 100};
        cursor.dragPt = {0, 100 + dy};
        gestures.Finish(context, *beam, OutputDeviceType::Screen, cursor, 0,
                        DisplayObjectFactory::Create({}, {}, beam, part, nullptr, -1));
    }
};

// Downward travel lowers the pitch, rounded to the nearest step: 30 / 5 takes the left end from 60
// to 54, -7 / 5 = -1.4 raises the right end to 61, and 8 / 5 = 1.6 lowers both ends to 58.
TEST_F(BeamGesturesTest, DraggingMovesTheGrabbedEndsByHalfLineGaps)
{
    struct Case {
        DisplayObjectType part;
        int dy;
        int left;
        int right;
    };
    for (const auto& [part, dy, left, right] : std::vector<Case>{{DisplayObjectType::BeamLeft, 30, 54, 60},
                                                                 {DisplayObjectType::BeamRight, -7, 60, 61},
                                                                 {DisplayObjectType::Beam, 8, 58, 58}}) {
        const auto beam = Beamed({0, 240});
        Drag(beam, part, dy);
        EXPECT_EQ(beam->GetLeftPitch(), left) << static_cast<int>(part);
        EXPECT_EQ(beam->GetRightPitch(), right) << static_cast<int>(part);
    }
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Beam");
}

TEST_F(BeamGesturesTest, ABeamOverOneChordIgnoresDragsAndOpensNoStep)
{
    // Both notes stand at tick 0, so the beam spans a single chord.
    const auto beam = Beamed({0, 0});
    // Counted once the beam is built, so that a step opened by the drag alone would show.
    const int before = UndoCount();
    Drag(beam, DisplayObjectType::Beam, 30);
    EXPECT_EQ(beam->GetLeftPitch(), 60);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(BeamGesturesTest, DoubleClickingFlipsTheBeamAsOneStep)
{
    const auto beam = Beamed({0, 240});
    GestureTable::Get().For(*beam).LButtonDblClk(context, *beam, {}, DisplayObjectType::BeamLeft);
    EXPECT_EQ(beam->GetOrientation(), 0);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Flip Beam");
    GestureTable::Get().For(*beam).LButtonDblClk(context, *beam, {}, DisplayObjectType::Beam);
    EXPECT_EQ(beam->GetOrientation(), 1);
    // One undo takes back just the second flip, from 1 to 0, so each double click is a step of its
    // own.
    song->Undo();
    EXPECT_EQ(beam->GetOrientation(), 0);
}

} // namespace
} // namespace qs::test
