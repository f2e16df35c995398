#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "displaylisttest.h"
#include "fakepart.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/pitchutils.h"
#include "testsupport/recordingdc.h"

namespace qs::test {
namespace {

// A treble stave whose clef changes to bass at tick 960, with its notes shown
// on the page and selected.
class DisplayListMove : public DisplayListTest {
protected:
    DisplayListMove()
    {
        track = AddTrack("Piano");
        stave = AddStave("Upper", 1, ClefType::Treble);
        bassClef = AddClef(stave, 960, ClefType::Bass);
    }

    std::shared_ptr<Note> ShownNote(Tick tick, NotePitch pitch, bool selected = true)
    {
        auto note = AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
        ShowOnPage(note);
        if (selected) song->GetSelectList().AddObject(note);
        return note;
    }

    std::shared_ptr<IDisplayable> ShowOnPage(const std::shared_ptr<MusicObjectImpl>& object)
    {
        const auto part = DisplayObjectFactory::Create({object->GetTick(), 500}, {0, 0, 10, 10}, object,
                                                       object->GetDisplayObjectType(), nullptr, -1);
        list().GetObjects().push_back(part);
        return part;
    }

    // The cursor over the stave at the tick, the mouse moved by (dx, 0).
    [[nodiscard]] CursorPos Cursor(Tick tick, const std::shared_ptr<Stave>& on) const
    {
        return {{0, 0}, {0, 0}, {0, 0}, ScoreCoord{tick, nullptr, on, 35}};
    }

    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Clef> bassClef;
};

TEST_F(DisplayListMove, DragImagesShowTheOffsetOnlyOverTheDraggedObjectsOwnStave)
{
    const auto selected = ShownNote(480, 33);
    const auto unselected = ShownNote(720, 30, false);
    list().GetObjects().clear();
    DrawLog log;
    const auto image = std::make_shared<FakePart>(selected, DisplayObjectType::Note, geom::Point<int>{480, 500}, &log);
    const auto none = std::make_shared<FakePart>(unselected, DisplayObjectType::Note, geom::Point<int>{720, 500}, &log);
    list().GetObjects() = {image, none};
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    RecordingDc dc;

    list().DragSelectedObjects(dc, Cursor(960, stave), 2, image);
    list().DragSelectedObjects(dc, Cursor(960, lower), 2, image);

    const DisplayPitch place = PitchUtils::NotePitchToDisplayPitch(ClefType::Treble, PitchType::ByClef, 33);
    ASSERT_EQ(image->fastDrags.size(), 2u);
    EXPECT_EQ(image->fastDrags[0].tick, 960);
    EXPECT_EQ(image->fastDrags[0].pitch, place + 2);
    EXPECT_EQ(image->fastDrags[0].stave.lock(), stave);
    EXPECT_EQ(image->fastDrags[1].pitch, place) << "over another stave the note keeps its place on the staff";
    EXPECT_EQ(image->fastDrags[1].stave.lock(), lower);
    EXPECT_TRUE(none->fastDrags.empty());
    EXPECT_EQ(selected->GetTick(), 480);
}

} // namespace
} // namespace qs::test
