// A copy of the palette's object placed where the note tool clicks: the
// click's score place read for the kind, then filed as one undoable step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ieditsettings.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/eventsfixture.h"
#include "testsupport/logcapture.h"

namespace qs::test {
namespace {

// The fixture's line holds ticks 0 to 1920.
class PlacingTest : public EventsFixture {
protected:
    static constexpr Tick kOffThePage = 2400;

    PlacingTest() { LayOutOneLine(); }

    // A fresh note on the fixture's stave, not filed, as the note tool copies it.
    std::shared_ptr<Note> MakeNote(Tick tick, Tick duration = 240)
    {
        return SongKit::MakeNote({.tick = tick, .pitch = 30, .duration = duration, .stave = stave});
    }

    // A click on the staff position of the stave at the tick, read through
    // the layout as the note tool reads it; answers the copy filed, if any.
    std::shared_ptr<MusicObjectImpl> Place(const MusicObjectImpl& original, const std::shared_ptr<Stave>& on, Tick tick,
                                           DisplayPitch staffPosition)
    {
        const std::size_t before = song->GetNoteList().size();
        const auto place =
            LayoutOf(context)->PlacementFor(ScoreCoord{tick, nullptr, on, staffPosition}, original.GetGroup());
        auto& palette = const_cast<MusicObjectImpl&>(original);
        GestureTable::Get().For(original).Place(context, palette, {}, place, track);
        if (song->GetNoteList().size() == before) return nullptr;
        for (const auto& [key, filed] : song->GetNoteList()) {
            auto object = std::dynamic_pointer_cast<MusicObjectImpl>(filed);
            if (object && object->GetTick() == tick && object.get() != &original) return object;
        }
        return nullptr;
    }
};

// Placed on the middle line, a note is B above middle C under a treble clef
// and D below it under a bass clef.
TEST_F(PlacingTest, APlacedNoteTakesItsPitchFromTheClefInForceAndIsFiledAsOneStep)
{
    AddClef(stave, 960, ClefType::Bass);
    const auto palette = MakeNote(0);

    const auto treble = Place(*palette, stave, 480, 35);
    const auto bass = Place(*palette, stave, 960, 35);

    ASSERT_TRUE(treble && bass);
    EXPECT_EQ(treble->GetPitch(), 41);
    EXPECT_EQ(bass->GetPitch(), 29);
    EXPECT_EQ(treble->GetTrack(), track);
    EXPECT_NE(treble->GetId(), 0);
    EXPECT_EQ(palette->GetId(), 0) << "the palette's note stays as it was";
    EXPECT_EQ(palette->GetPitch(), 30);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Note");
    EXPECT_EQ(treble->GetPlayDurationTickOffset(), 0);
    undoManager.GetUndo().Undo(song);
    EXPECT_FALSE(song->IsInSong(bass));
    EXPECT_TRUE(song->IsInSong(treble));
}

TEST_F(PlacingTest, NothingIsPlacedWhilePlayingOffThePageOrWithoutAClef)
{
    const int before = UndoCount();
    const auto palette = MakeNote(0);
    SetPlaying(true);
    EXPECT_FALSE(Place(*palette, stave, 480, 35));
    SetPlaying(false);

    EXPECT_FALSE(Place(*palette, stave, kOffThePage, 35));

    const auto bare = AddStave("Bare", 2);
    const int withBare = UndoCount();
    LogCapture log;
    EXPECT_FALSE(Place(*palette, bare, 480, 35));
    EXPECT_FALSE(Place(*palette, nullptr, 480, 35));
    std::vector<std::string> errors;
    for (const auto& record : log.Records()) {
        if (record.severity == logger::error) errors.push_back(record.message);
    }
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_TRUE(errors[0].starts_with("Expected to find clef for tick 480")) << errors[0];
    EXPECT_EQ(errors[1], "cannot place Note: no stave at tick 480");
    EXPECT_EQ(UndoCount(), withBare);
    EXPECT_EQ(withBare, before + 1);
}

TEST_F(PlacingTest, InTripletModeANewNotePlaysTwoThirdsOfItsLength)
{
    context.EditSettings().SetUseTriplets(true);
    context.EditSettings().SetAdjustNoteLengths(true);
    const auto note = Place(*MakeNote(0, 240), stave, 480, 35);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), -80);
    EXPECT_EQ(note->GetTripletFlag(), 1);
}

// The note tool files a copy of the palette's prototype at the click.
TEST_F(PlacingTest, APlacedEventIsFiledAtItsTickWithoutPitch)
{
    const auto palette = Make<PitchWheel>(std::uint8_t{0xE0})->Clone(track, stave, 0);
    ASSERT_TRUE(palette);
    const auto placed = Place(*palette, stave, 480, 40);
    ASSERT_TRUE(placed);
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_EQ(placed->GetTick(), 480);
    EXPECT_EQ(placed->GetPitch(), -1);
    EXPECT_EQ(dynamic_cast<const BaseNoteImpl&>(*placed).GetChannel(), 255);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add PitchWheel");
}

} // namespace
} // namespace qs::test
