// The sources that hand a play run the objects it sounds: the whole song,
// one stave, one track, or the selection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/objects/imusicobjectview.h"
#include "qscore/play/selectlistgetevents.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/play/tracklistgeteventsonstave.h"
#include "qscore/play/tracklistgeteventsontrack.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

// Fixture in which the tracks alternate from note to note while the stave changes once: ticks 0,
// 240 and 480 lie on the first stave, 720, 960 and 1200 on the second. The visible track holds
// ticks 0, 480 and 960, the hidden one 240, 720 and 1200.
class PlayEventSources : public ::testing::Test, public test::SongKit {
protected:
    // Two staves and two tracks, the second hidden; notes at 0, 240, ... on
    // alternate staves and tracks, and a clef on each stave.
    PlayEventSources()
    {
        for (int i = 0; i < 2; ++i) {
            staves.push_back(AddStave("Stave", i, ClefType::Treble));
            tracks.push_back(AddTrack({.name = "Track", .channel = i, .velocity = 100, .isVisible = i == 0}));
        }
        for (int i = 0; i < 6; ++i) {
            notes.push_back(AddNote({.tick = i * 240,
                                     .pitch = 35,
                                     .duration = 240,
                                     .stave = staves[i < 3 ? 0 : 1],
                                     .track = tracks[i % 2 == 0 ? 0 : 1]}));
        }
    }

    // Ticks of everything the source hands out for the range.
    static std::vector<Tick> Ticks(TrackListEventGrabber& source, Tick from, Tick to)
    {
        std::vector<Tick> ticks;
        // The loop hands the last object back to get the one after it. A source is spent after one
        // pass, so the tests build a new one for a new range.
        for (auto object = source.GetNext(nullptr, from, to); object; object = source.GetNext(object, from, to)) {
            ticks.push_back(object->GetTick());
        }
        EXPECT_EQ(source.GetNext(nullptr, from, to), nullptr) << "a used-up source stays used up";
        return ticks;
    }

    std::vector<std::shared_ptr<Stave>> staves;
    std::vector<std::shared_ptr<Track>> tracks;
    std::vector<std::shared_ptr<Note>> notes;
};

TEST_F(PlayEventSources, TheSongPlaysTheRangeOfTheTracksThatSound)
{
    // The end tick is left out of the range, so 240 to 960 gives 480 alone. An end of 0, or one
    // before the start as in 480 to 100, sets no end. From 1000 on there is only tick 1200, on the
    // hidden track.
    const struct {
        Tick from;
        Tick to;
        std::vector<Tick> ticks;
    } cases[] = {{0, 0, {0, 480, 960}}, {240, 960, {480}}, {480, 100, {480, 960}}, {1000, 2000, {}}};
    for (const auto& c : cases) {
        TrackListEventGrabber source(&song->GetNoteList());
        EXPECT_EQ(Ticks(source, c.from, c.to), c.ticks) << c.from << " to " << c.to;
    }
}

TEST_F(PlayEventSources, AStaveOrATrackPlaysItsOwnObjectsAndAHiddenTrackPlaysByItself)
{
    TrackListGetEventsOnStave stave(&song->GetNoteList(), staves[1]);
    // Of the second stave's ticks 720, 960 and 1200, only 960 is on the visible track.
    EXPECT_EQ(Ticks(stave, 0, 0), (std::vector<Tick>{960}));
    TrackListGetEventsOnTrack hidden(&song->GetNoteList(), tracks[1]);
    EXPECT_EQ(Ticks(hidden, 0, 0), (std::vector<Tick>{240, 720, 1200}));
}

TEST_F(PlayEventSources, PeekingKeepsTheObjectForTheNextTake)
{
    TrackListEventGrabber source(&song->GetNoteList());
    const auto peeked = source.Peek(nullptr, 0, 0);
    EXPECT_EQ(source.Peek(nullptr, 0, 0), peeked);
    EXPECT_EQ(source.GetNext(nullptr, 0, 0), peeked);
    // The place is kept in the source: even with null as the previous object, the next take goes
    // on to 480.
    EXPECT_EQ(source.GetNext(nullptr, 0, 0)->GetTick(), 480);
}

TEST_F(PlayEventSources, TheSelectionPlaysInItsOwnOrderWhateverTheRange)
{
    ISelectList& selection = song->GetSelectList();
    // Both chosen notes are on the hidden track and outside the range asked for, yet they play, in
    // the order they were added.
    selection.AddObject(test::Selectable(notes[3]));
    selection.AddObject(test::Selectable(notes[1]));
    SelectListGetEvents source(&song->GetNoteList(), &selection);
    EXPECT_EQ(source.GetStartTick(), 240) << "the earliest selected";
    EXPECT_EQ(Ticks(source, 960, 2000), (std::vector<Tick>{720, 240}));

    selection.Clear();
    SelectListGetEvents empty(&song->GetNoteList(), &selection);
    EXPECT_EQ(empty.GetStartTick(), 0);
    EXPECT_EQ(empty.GetNext(nullptr, 0, 0), nullptr);
}

} // namespace
} // namespace qs
