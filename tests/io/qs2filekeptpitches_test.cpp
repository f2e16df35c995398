// A song saved and opened again keeps every note it held, the high notes a
// MIDI import or the note tool makes among them, with their ties and beams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/context/config.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/tempfolder.h"

namespace qs::io {
namespace {

// Each note by what the user hears and sees of it, and what it is tied and beamed with.
std::vector<std::string> NotesOf(const ISong& song)
{
    std::vector<std::string> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note == nullptr) continue;
        const auto& links = note->GetLinks();
        notes.push_back(fmt::format("tick {} pitch {} length {} stave {} track {}{}{}{}", note->GetTick(),
                                    note->GetPitch(), note->GetDuration(), note->GetStave()->GetName(),
                                    note->GetTrack()->GetName(), links.tieLeft ? " tied on" : "",
                                    links.tieRight ? " tied from" : "", links.beam ? " beamed" : ""));
    }
    return notes;
}

TEST(QS2FileKeptPitches, NotesFromTheLowestKeyToTheHighestAnImportKeepsComeBackWithTheirTiesAndBeams)
{
    test::SongKit saved;
    const auto track = saved.AddTrack("Drums");
    const auto stave = saved.AddStave("Drums", 0, ClefType::Treble);
    // Pitches on both sides of 10 and 75, the lowest and highest a song file
    // kept by default, from 0, the lowest key an edit moves a note to, up to
    // 180, the highest the MIDI import and the note tool keep.
    std::vector<std::shared_ptr<Note>> notes;
    Tick tick = 0;
    for (const NotePitch pitch : {0, 1, 9, 10, 41, 74, 75, 76, 78, 90, 120, 179, 180}) {
        notes.push_back(saved.AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = stave, .track = track}));
        tick += 120;
    }
    saved.AddTie(notes[0], notes[1]);
    saved.AddTie(notes[8], notes[9]);
    saved.AddBeam({notes[10], notes[11], notes[12]});

    test::TempFolder folder;
    const auto path = folder / "song.qsw";
    ASSERT_TRUE(QS2FileWriter(&saved.context, "test")
                    .SaveFile(saved.song.get(), path, 0, songformat::kNewestRevision, true, nullptr));
    test::SongKit loaded;
    QS2FileReader reader(&loaded.context, "test");
    const auto read = reader.LoadFile(
        path, [&loaded] { return std::static_pointer_cast<ISong>(loaded.MakeSong()); }, 0, 0, false, nullptr);
    ASSERT_TRUE(read.ok) << reader.GetDamage();
    EXPECT_EQ(NotesOf(*read.song), NotesOf(*saved.song));
    EXPECT_EQ(read.counts.at("Note"), notes.size());
}

// A pitch the configuration puts out of bounds is still left out, as before.
TEST(QS2FileKeptPitches, TheConfiguredHighestPitchStillBoundsALoad)
{
    test::SongKit saved;
    const auto track = saved.AddTrack("Piano");
    const auto stave = saved.AddStave("Piano", 0, ClefType::Treble);
    saved.AddNote({.tick = 0, .pitch = 60, .stave = stave, .track = track});
    saved.AddNote({.tick = 240, .pitch = 61, .stave = stave, .track = track});
    const auto image = QS2FileWriter(&saved.context, "test")
                           .SaveImage(saved.song.get(), 0, songformat::kNewestRevision, true, nullptr);
    ASSERT_TRUE(image);
    test::SongKit loaded;
    loaded.config->SetInt("Limits.HighestPitch", 60);
    QS2FileReader reader(&loaded.context, "test");
    const auto read = reader.LoadImage(
        *image, [&loaded] { return std::static_pointer_cast<ISong>(loaded.MakeSong()); }, 0, 0, false, nullptr);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(NotesOf(*read.song).size(), 1u);
}

} // namespace
} // namespace qs::io
