/*
 * Tests the questions a song answers about its contents: counts by type and by stave, where the
 * music starts and ends, and the pitch range of a track. A last test covers
 * TranslatePatchesOfNotes, which changes notes instead of reading them. Each test fills the song
 * through the fixture's helpers first and then compares the answers, with expected values that
 * follow from the ticks, durations and pitches it put in.
 */
#include <gtest/gtest.h>

#include "qscore/markings/markingfactory.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songfixture.h"

namespace qs::test {
namespace {

class SongQueries : public SongFixture {
protected:
    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch, Tick duration, const std::shared_ptr<Stave>& stave = {},
                                  const std::shared_ptr<Track>& track = {}, SharpOrFlat accidental = SharpOrFlat::None)
    {
        // The qualified name is needed: this AddNote hides the one it calls, which takes a
        // NotePlace.
        return SongKit::AddNote(NotePlace{tick, pitch, duration, stave, track, accidental});
    }

    void AddOrnament(int characterCode)
    {
        song->AddToList(Persistable(markingfactory::MakeOrnament(Services(), characterCode)));
    }
};

TEST_F(SongQueries, CountsByTypeWithTheirSpecialKinds)
{
    auto stave = AddStave("Treble", 0);
    AddOrnament(113); // a rest
    AddOrnament(226); // a rest
    AddOrnament(100); // an ornament proper
    auto note = AddNote(0, 30, 240, stave);
    // Each pass takes the note's present list, appends one entry and sets the whole list again, so
    // the note ends with the entries {0, 64}, {10, 64} and {20, 64}.
    for (int i = 0; i < 3; ++i) {
        SetAfterTouches(note, [&] {
            auto list = NoteView(note).GetAfterTouches();
            list.push_back({i * 10, 64});
            return list;
        }());
    }

    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Stave, stave, nullptr), 1);
    // Ornament counts all three objects, rests included; Rest and OrnamentAlt split the same three
    // into 2 and 1.
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Ornament), 3);
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Rest), 2);
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::OrnamentAlt), 1);
    // Counts the entries inside the note, not the notes that have them.
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::AfterTouch), 3);
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Note, stave), 1);
    // The ornaments were made without a stave, so on this stave only the note counts.
    EXPECT_EQ(song->CountObjectsOnStave(stave), 1);
    EXPECT_EQ(song->CountPlayableOnStave(stave), 4); // the note and its three after-touch entries
}

// Each type is counted in the list its table names: a bar mark filed in the
// global list and the play markers are no type that table counts there.
TEST_F(SongQueries, EachTypeIsCountedWhereItsTableSays)
{
    auto stave = AddStave("Treble", 0);
    AddNote(0, 30, 240, stave);
    song->AddToList(Persistable(markingfactory::MakeTempo(Services(), 100)));
    song->AddToList(Persistable(markingfactory::MakeBarMark(Services(), ObjectType::RepeatStart)));
    song->GetMarkers().SetPlaced(PlayMarkerKind::PlayFrom, true);
    // The element type is deduced from the first entry, the only one to name std::pair; the braced
    // entries after it convert to that type.
    for (const auto& [type, count] : {std::pair{ObjectType::Stave, 1},
                                      {ObjectType::Note, 1},
                                      {ObjectType::Tempo, 1},
                                      {ObjectType::RepeatStart, 0},
                                      {ObjectType::PlayMarker, 0}}) {
        EXPECT_EQ(song->CountObjectsOfType(type), count) << static_cast<int>(type);
    }
}

TEST_F(SongQueries, TheNotesEndAtTheLastEndingNote)
{
    // With no notes the end is 0, whereas GetFirstTick has no value for an empty song.
    EXPECT_EQ(song->GetNotesEnd(), 0);
    EXPECT_EQ(song->GetSongEndWithMarkers(), 0);
    AddNote(0, 30, 1920);
    AddNote(960, 30, 240);
    // The note that starts last ends at 960 + 240 = 1200, before the long first note does, so the
    // end is the greatest end of all notes and not that of the last one in the list.
    EXPECT_EQ(song->GetNotesEnd(), 1920);
    EXPECT_EQ(song->GetSongEnd(), 1920);

    SetMarkerTick(song->GetMarkers(), PlayMarkerKind::PlayTo, 3840);
    song->AddToList(MarkerEntry(song->GetMarkers(), PlayMarkerKind::PlayTo));
    // The marker lies past the last note, so it sets the end here in place of the notes' 1920.
    EXPECT_EQ(song->GetSongEndWithMarkers(), 3840);
}

TEST_F(SongQueries, FirstTickLooksAtNotesGlobalsAndKeySignatures)
{
    EXPECT_FALSE(song->GetFirstTick().has_value());
    auto stave = AddStave("Treble", 0);
    AddNote(960, 30, 240, stave);
    EXPECT_EQ(song->GetFirstTick(), 960);
    song->AddToList(MakeKeySigAt(Services(), stave, 480, KeySigType::GMajor));
    EXPECT_EQ(song->GetFirstTick(), 480);
}

TEST_F(SongQueries, TrackPitchRangeReadsTheKeyInForce)
{
    auto stave = AddStave("Treble", 0);
    auto piano = AddTrack("Piano");
    // A track without notes has no range, so hasValue must be checked before highest and lowest
    // are read.
    EXPECT_FALSE(song->GetTrackPitchRange(piano).hasValue);

    song->AddToList(MakeKeySigAt(Services(), stave, 0, KeySigType::DMajor));
    AddNote(0, 31, 240, stave, piano);     // F, sharpened by D major: 54
    AddNote(240, 28, 240, nullptr, piano); // C without a stave reads as C major: 48
    const auto range = song->GetTrackPitchRange(piano);
    ASSERT_TRUE(range.hasValue);
    // F without the signature would be 53. The other note has no stave, so the signature on Treble
    // does not reach it; if it did, the C would be sharpened to 49.
    EXPECT_EQ(range.highest, 54);
    EXPECT_EQ(range.lowest, 48);
}

} // namespace
} // namespace qs::test

#include "qscore/song/songqueries.h"

namespace qs::test {
namespace {

TEST_F(SongQueries, TranslatingPatchesLeavesPatchesOutsideTheListAlone)
{
    RecordPatchMap table{};
    // Only entry 5 is given a value, so just the note with patch 5 should change, to 12.
    table[5] = 12;
    auto mapped = AddNote(0, 30, 240);
    auto none = AddNote(240, 30, 240);
    auto outside = AddNote(480, 30, 240);
    SetPatch(mapped, 5);
    SetPatch(outside, 200);
    // The second note was never given a patch, and its kNoPatch must come through as it is, not be
    // looked up in the table; the same goes for patch 200.
    TranslatePatchesOfNotes(table, song->GetNoteList());
    EXPECT_EQ(NoteView(mapped).GetPatch(), 12);
    EXPECT_EQ(NoteView(none).GetPatch(), INoteView::kNoPatch);
    EXPECT_EQ(NoteView(outside).GetPatch(), 200);
}

} // namespace
} // namespace qs::test
