/*
 * Exercises how tracks and staves get their names and ids, what becomes of the current track when
 * a track is removed, and how objects are filtered out of a song. The tests file objects in the
 * fixture's song and read its lists back, calling some helpers on the track list directly. The
 * text helpers tested last need no song, so they run without the fixture.
 */
#include "qscore/song/songbuilder.h"

#include <gtest/gtest.h>

#include "qscore/layout/stave.h"
#include "qscore/song/readertext.h"
#include "qscore/song/track.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

using SongBuilder = SongFixture;

TEST_F(SongBuilder, MakeTrackNameTakesTheFirstFreeNumber)
{
    auto& tracks = song->GetTracks();
    EXPECT_EQ(MakeTrackName(tracks, "", 1), "Untitled Track 1");
    AddTrack("Untitled Track 1");
    AddTrack("Untitled Track 2");
    EXPECT_EQ(MakeTrackName(tracks, "", 1), "Untitled Track 3");
    // The name is numbered even though no track is called Violin, whereas filing a free name, like
    // Organ further down, leaves it bare.
    EXPECT_EQ(MakeTrackName(tracks, "Violin", 1), "Violin 1");

    // A name taken in another case is taken: the track filed under it would
    // be numbered once more ("Untitled Track 1 2").
    tracks.clear();
    AddTrack("untitled track 1");
    EXPECT_EQ(MakeTrackName(tracks, "", 1), "Untitled Track 2");
    EXPECT_EQ(FindByName(tracks, "UNTITLED TRACK 1"), tracks.front());
    EXPECT_EQ(FindByName(tracks, "Piano"), nullptr);
}

// Every lookup by name ignores case, so a name taken in another case is taken.
TEST_F(SongBuilder, ANameTakenInAnyCaseGetsTheFirstNumberFreeInAnyCase)
{
    AddTrack("Piano");
    AddTrack("PIANO 2");
    // The bare name clashes with Piano and "piano 2" with PIANO 2, so 3 is the first free number.
    // The new track keeps its own lower-case spelling.
    EXPECT_EQ(AddTrack("piano")->GetName(), "piano 3");
    AddStave("Piano");
    AddStave("PIANO 2");
    EXPECT_EQ(AddStave("piano")->GetName(), "piano 3");
    EXPECT_EQ(AddStave("Organ")->GetName(), "Organ");
}

TEST_F(SongBuilder, AddingATrackKeepsAnIdItHas)
{
    auto kept = MakeTrack({.name = "Piano"});
    kept->SetId(12);
    AddTrackWithId(song->GetTracks(), kept, notifier, undoManager);
    EXPECT_EQ(kept->GetId(), 12);
    auto fresh = AddTrack("Strings");
    EXPECT_GT(fresh->GetId(), 0);
    EXPECT_EQ(song->GetObjectById(12), kept);
}

TEST_F(SongBuilder, RemovingTheCurrentTrackMakesTheFirstRemainingOneCurrent)
{
    auto piano = AddTrack("Piano");
    auto strings = AddTrack("Strings");
    song->SetCurrentTrack(strings);
    song->DetachFromList(strings, ShouldDelete::Yes);
    EXPECT_EQ(song->GetCurrentTrack().lock(), piano);

    song->DetachFromList(piano, ShouldDelete::Yes);
    EXPECT_TRUE(song->GetTracks().empty());
    // No track is left to fall back on, so the weak pointer locks to null.
    EXPECT_EQ(song->GetCurrentTrack().lock(), nullptr);
}

TEST_F(SongBuilder, RemovingAnotherTrackLeavesTheCurrentOne)
{
    auto piano = AddTrack("Piano");
    auto strings = AddTrack("Strings");
    song->SetCurrentTrack(piano);
    // The removal gets a step of its own, so Undo brings back Strings without taking out the two
    // tracks added before.
    song->StartNewOperation("Delete Track", 1);
    song->DetachFromList(strings, ShouldDelete::Yes);
    EXPECT_EQ(song->GetCurrentTrack().lock(), piano);
    song->Undo();
    EXPECT_EQ(song->GetTracks().size(), 2U);
}

TEST_F(SongBuilder, FilterObjectsRemovesWhatThePredicatePicksWithoutRecording)
{
    auto drop = AddTrack("Drop");
    auto keep = AddTrack("Keep");
    auto moved = Object(0, 30, nullptr, drop);
    song->AddToList(moved);
    song->AddToList(Object(0, 30, nullptr, keep));
    moved->SetTick(480); // filed under its old key
    const int records = UndoCount();
    // The predicate judges the object, not its key, so the moved one must go although its tick,
    // 480, no longer matches the key it was filed under at tick 0.
    FilterObjects(*song, [&](const std::shared_ptr<MusicObjectImpl>& object) { return object->GetTrack() == drop; });
    ASSERT_EQ(song->GetNoteList().size(), 1U);
    EXPECT_EQ(song->GetObjectById(moved->GetId()), nullptr);
    EXPECT_EQ(UndoCount(), records);
}

TEST(ReaderText, TrimsWhitespaceAndDropsControlCharacters)
{
    EXPECT_EQ(TrimWhitespace(" \tword in a text\r\n"), "word in a text");
    EXPECT_EQ(TrimWhitespace(" \t\r\n"), "");
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, the d would become part of the escape. The byte 0xE9 is dropped like the tab and
    // the line feed.
    EXPECT_EQ(RemoveControlCharacters("a\tb\nc\xE9"
                                      "d"),
              "abcd");
    EXPECT_TRUE(EqualsNoCase("Piano", "PIANO"));
    EXPECT_FALSE(EqualsNoCase("Piano", "Pian"));
}

} // namespace
} // namespace qs::test
