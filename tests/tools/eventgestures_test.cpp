// A MIDI event under the mouse: its drop.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/objects/event.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

// Supplies events on one track and looks up their gestures in the shared table, as the beams' and
// notes' own kinds would be looked up, by the object itself.
class EventGesturesTest : public MarkingsFixture {
protected:
    EventGesturesTest() : track(AddTrack()) {}

    std::shared_ptr<Event> AddEvent(Tick tick)
    {
        return Add<Event>(track, stave, tick, std::uint8_t{3}, std::uint8_t{0xB0}, EventImpl::Data{7, 100});
    }
    static const KindGestures& Gestures(const MusicObjectImpl& object) { return GestureTable::Get().For(object); }

    // Filled in the constructor's initializer list, so it is ready before a test adds its first
    // event.
    std::shared_ptr<Track> track;
};

// The tick and the stave come from the drop, but the pitch of 35 passed along with it is not
// taken: the event still reports -1.
TEST_F(EventGesturesTest, DroppingMovesTheEventToTheTickAndStaveAndUndoesAsOne)
{
    const auto other = AddStave("Lower", 2);
    const auto event = AddEvent(240);
    Gestures(*event).Start(context, *event, {}, DisplayObjectType::MidiEvent);
    Gestures(*event).Finish(context, *event, OutputDeviceType::Screen, DropAt(720, other), 35, nullptr);
    EXPECT_EQ(event->GetTick(), 720);
    EXPECT_EQ(event->GetStave(), other);
    EXPECT_EQ(event->GetPitch(), -1);

    // A single undo has to bring back both the tick and the stave.
    undoManager.GetUndo().Undo(song);
    EXPECT_EQ(event->GetTick(), 240);
    EXPECT_EQ(event->GetStave(), stave);
}

// While playing, at no valid score place or onto a stave that is gone, a
// drop leaves the event where it was.
TEST_F(EventGesturesTest, ADropThatCannotPlaceTheEventChangesNothing)
{
    // Each drop aims at tick 720 on the event's own stave or on none, so a tick still at 240 is
    // what shows the refusal.
    const auto event = AddEvent(240);
    CursorPos invalid = DropAt(720, stave);
    invalid.coord.isValid = false;
    CursorPos noStave = DropAt(720, stave);
    noStave.coord.stave.reset();
    Gestures(*event).Finish(context, *event, OutputDeviceType::Screen, invalid, 35, nullptr);
    Gestures(*event).Finish(context, *event, OutputDeviceType::Screen, noStave, 35, nullptr);
    // This last drop has a valid place and a stave, which leaves playing as the one reason to
    // refuse it.
    SetPlaying(true);
    Gestures(*event).Finish(context, *event, OutputDeviceType::Screen, DropAt(720, stave), 35, nullptr);
    SetPlaying(false);
    EXPECT_EQ(event->GetTick(), 240);
    EXPECT_EQ(event->GetStave(), stave);
}

} // namespace
} // namespace qs::test
