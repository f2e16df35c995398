// A copy of the palette's object placed where the note tool clicks: the
// click's score place read for the kind, then filed as one undoable step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ieditsettings.h"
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

    // A click on the staff position of the stave at the tick.
    void Place(MusicObjectImpl& copy, const std::shared_ptr<Stave>& on, Tick tick, DisplayPitch staffPosition)
    {
        GestureTable::Get().For(copy).Place(context, copy, {}, ScoreCoord{tick, nullptr, on, staffPosition});
    }

    bool Filed(const std::shared_ptr<MusicObjectImpl>& object) const { return song->IsInSong(object); }
};

// Placed on the middle line, a note is B above middle C under a treble clef
// and D below it under a bass clef.
TEST_F(PlacingTest, APlacedNoteTakesItsPitchFromTheClefInForceAndIsFiledAsOneStep)
{
    AddClef(stave, 960, ClefType::Bass);
    auto treble = MakeNote(480);
    auto bass = MakeNote(960);
    song->GetSelectList().AddObject(treble);

    Place(*treble, stave, 480, 35);
    Place(*bass, stave, 960, 35);

    EXPECT_EQ(treble->GetPitch(), 41);
    EXPECT_EQ(bass->GetPitch(), 29);
    EXPECT_TRUE(Filed(treble));
    EXPECT_TRUE(Filed(bass));
    EXPECT_NE(treble->GetId(), 0);
    EXPECT_FALSE(song->GetSelectList().IsSelected(treble));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Note");
    EXPECT_EQ(treble->GetPlayDurationTickOffset(), 0);
    undoManager.GetUndo().Undo(song);
    EXPECT_FALSE(Filed(bass));
    EXPECT_TRUE(Filed(treble));
}

TEST_F(PlacingTest, NothingIsPlacedWhilePlayingOffThePageOrWithoutAClef)
{
    const int before = UndoCount();
    auto whilePlaying = MakeNote(480);
    SetPlaying(true);
    Place(*whilePlaying, stave, 480, 35);
    SetPlaying(false);
    EXPECT_FALSE(Filed(whilePlaying));

    auto offThePage = MakeNote(kOffThePage);
    Place(*offThePage, stave, kOffThePage, 35);
    EXPECT_FALSE(Filed(offThePage));

    const auto bare = AddStave("Bare", 2);
    const int withBare = UndoCount();
    LogCapture log;
    auto withoutClef = MakeNote(480);
    Place(*withoutClef, bare, 480, 35);
    auto withoutStave = MakeNote(480);
    Place(*withoutStave, nullptr, 480, 35);
    EXPECT_FALSE(Filed(withoutClef));
    EXPECT_FALSE(Filed(withoutStave));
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
    auto note = MakeNote(480, 240);
    Place(*note, stave, 480, 35);
    EXPECT_EQ(note->GetPlayDurationTickOffset(), -80);
    EXPECT_EQ(note->GetTripletFlag(), 1);
    EXPECT_TRUE(Filed(note));
}

// The note tool clones the palette's prototype at the click and files it.
TEST_F(PlacingTest, APlacedEventIsFiledAtItsTickWithoutPitch)
{
    const auto placed = Make<PitchWheel>(std::uint8_t{0xE0})->Clone(track, stave, 480);
    ASSERT_TRUE(placed);
    Place(*placed, stave, 480, 40);
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_EQ(song->GetNoteList().begin()->second.get(), placed.get());
    EXPECT_EQ(placed->GetTick(), 480);
    EXPECT_EQ(placed->GetPitch(), -1);
    EXPECT_EQ(placed->GetChannel(), 255);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add PitchWheel");
}

} // namespace
} // namespace qs::test
