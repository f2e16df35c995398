/*
 * Drags a selected note's image through a display list and reads back what the image was told.
 * FakePart records each fast drag's tick, pitch and stave, so a drag over the note's own stave can
 * be compared with one over a second stave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fakepart.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/objects/inoteview.h"
#include "testsupport/recordingdc.h"
#include "testsupport/selectiondragfixture.h"

namespace qs::test {
namespace {

using DisplayListMove = SelectionDragFixture;

TEST_F(DisplayListMove, DragImagesShowTheOffsetOnlyOverTheDraggedObjectsOwnStave)
{
    const auto selected = ShownNote(480, 33);
    const auto unselected = ShownNote(720, 30, false);
    // The two fakes must be the list's only parts, so whatever showing the notes put there goes
    // first.
    list().GetObjects().clear();
    DrawLog log;
    const auto image =
        std::make_shared<FakePart>(ObjectOf(selected), DisplayObjectType::Note, geom::Point<int>{480, 500}, &log);
    const auto none =
        std::make_shared<FakePart>(ObjectOf(unselected), DisplayObjectType::Note, geom::Point<int>{720, 500}, &log);
    list().GetObjects() = {image, none};
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    RecordingDc dc;

    list().DragSelectedObjects(dc, Cursor(960, stave), 2, image);
    list().DragSelectedObjects(dc, Cursor(960, lower), 2, image);

    // Both drags are measured from where pitch 33 stands under a treble clef: place + 2 over its
    // own stave, plain place over the lower one.
    const DisplayPitch place = PitchUtils::NotePitchToDisplayPitch(ClefType::Treble, PitchType::ByClef, 33);
    ASSERT_EQ(image->fastDrags.size(), 2u);
    EXPECT_EQ(image->fastDrags[0].tick, 960);
    EXPECT_EQ(image->fastDrags[0].pitch, place + 2);
    EXPECT_EQ(image->fastDrags[0].stave.lock(), stave);
    EXPECT_EQ(image->fastDrags[1].pitch, place) << "over another stave the note keeps its place on the staff";
    EXPECT_EQ(image->fastDrags[1].stave.lock(), lower);
    EXPECT_TRUE(none->fastDrags.empty());
    // Only the image follows the cursor to 960; the note keeps its tick.
    EXPECT_EQ(NoteView(selected).GetTick(), 480);
}

} // namespace
} // namespace qs::test
