/*
 * Sets up a program context without a window and builds small songs in it for the fuzzers and
 * their seeds. The constructor creates the services and loads the filters once; songs made
 * afterwards share that notifier, configuration and undo manager. PasteTarget fills an empty song
 * from NewSong with linked notes and markings, and SeedImages writes both kinds of song out as
 * bytes. MidiSeedSong builds a larger song from the counts it is given and changes settings of the
 * shared context on the way.
 */
#include "fuzzsongs.h"

#include <boost/log/core.hpp>

#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/timesig.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace qs::fuzz {

FuzzSongs::FuzzSongs() : m_config(std::make_shared<Config>(&m_notifier))
{
    // Boost.Log has one core per process, so this silences the logging of the whole program, not
    // just of this object.
    boost::log::core::get()->set_logging_enabled(false);
    m_context.KeepNotifier(&m_notifier);
    m_context.KeepConfig(m_config, {});
    m_context.CreateServices();
    m_context.LoadFilters();
}

// Looks the type up without adding an entry; a type that has no filter gives null.
const Filter* FuzzSongs::GetFilter(int type) const
{
    const auto& filters = m_context.GetFilters();
    const auto found = filters.find(type);
    return found == filters.end() ? nullptr : &found->second;
}

std::shared_ptr<ISong> FuzzSongs::NewSong()
{
    return MakeSong(&m_notifier, m_context.GetUndoManager(), *m_config, kDefaultCrotchetDuration);
}

std::vector<std::vector<std::uint8_t>> FuzzSongs::SeedImages()
{
    std::vector<std::vector<std::uint8_t>> images;
    io::QS2FileWriter writer(&m_context, "seeds");
    images.push_back(writer.SaveImage(NewSong().get(), 0, 77, true, nullptr).value());
    // One song serves the three images that follow, so they differ only in the arguments. The 120
    // in the last one is also the tick of the single note PasteTarget selects.
    const auto song = PasteTarget();
    images.push_back(writer.SaveImage(song.get(), 0, 77, true, nullptr).value());
    images.push_back(writer.SaveImage(song.get(), 0, 74, true, nullptr).value());
    // A selection image, as Copy puts on the clipboard.
    images.push_back(writer.SaveImage(song.get(), 120, 77, false, nullptr).value());
    return images;
}

std::shared_ptr<ISong> FuzzSongs::PasteTarget()
{
    auto song = NewSong();
    auto* undo = m_context.GetUndoManager();
    const StaveOperations operations(ScoreServices{song, &m_notifier, undo});
    std::vector<std::shared_ptr<Stave>> staves;
    for (const char* name : {"Upper", "Lower"}) {
        StaveDescription description;
        description.name = name;
        const auto made = operations.CreateStave(ClefType::Treble, description);
        operations.FileNewStave(made);
        // Kept in the order made: staves[0] is Upper and staves[1] is Lower for everything placed
        // below.
        staves.push_back(made.stave);
    }
    auto track = MakeTrack(ScoreServices{song, &m_notifier, undo}, "Melody", 0, 1, "Piano", 0, 0, 100,
                           SharpOrFlat::None, true, true, true, 0);
    song->AddToList(track);
    song->AddToList(std::make_shared<TimeSig>(ScoreServices{song, &m_notifier, undo}, 0, 3, 4, false));
    song->AddToList(std::make_shared<Tempo>(ScoreServices{song, &m_notifier, undo}, 0, 100));
    song->AddToList(std::make_shared<KeySig>(ScoreServices{song, &m_notifier, undo}, staves[0], 720,
                                             KeySigDetails{KeySigType::CMajor, 0}, 0));
    song->AddToList(std::make_shared<EndOfSong>(ScoreServices{song, &m_notifier, undo}, 2880));
    std::vector<std::shared_ptr<Note>> notes;
    for (int i = 0; i < 4; ++i) {
        // Notes alternate between the staves: 0 and 2 stand on Upper at ticks 0 and 240 with
        // pitches 30 and 32, 1 and 3 on Lower at 120 and 360. The beam, slur and tie therefore
        // join 0 with 2, and the triplet joins 1 with 3, so that each stays on one stave.
        notes.push_back(std::make_shared<Note>(ScoreServices{song, &m_notifier, undo}, track, staves[i % 2], i * 120,
                                               30 + i, SharpOrFlat::None, 120));
        song->AddToList(notes.back());
    }
    auto beam = std::make_shared<Beam>(ScoreServices{song, &m_notifier, undo}, track, staves[0], 30, 32, 1);
    song->AddToList(beam);
    for (const int i : {0, 2}) {
        // The link is kept on both sides: the note names its beam and the beam lists its notes.
        notes[static_cast<std::size_t>(i)]->SetBeam(beam);
        beam->AddNote(notes[static_cast<std::size_t>(i)]);
    }
    auto slur = std::make_shared<Slur>(ScoreServices{song, &m_notifier, undo}, track, staves[0], notes[0], notes[2], 1,
                                       15, 15, 20);
    song->AddToList(slur);
    // The slur already has its end notes from its constructor; here the notes learn of the slur.
    // The first note has it on its right, the last on its left. The tie and the triplet follow the
    // same pattern.
    notes[0]->SetSlurRight(slur);
    notes[2]->SetSlurLeft(slur);
    auto tie =
        std::make_shared<Tie>(ScoreServices{song, &m_notifier, undo}, track, staves[0], notes[0], notes[2], 0, 2, 2, 4);
    song->AddToList(tie);
    notes[0]->SetTieRight(tie);
    notes[2]->SetTieLeft(tie);
    auto tuplet =
        std::make_shared<Triplet>(ScoreServices{song, &m_notifier, undo}, track, staves[1], notes[1], notes[3],
                                  SharpOrFlat::None, MusicObjectFlags{false, true, true}, 1, 15, 15, 20, 5);
    song->AddToList(tuplet);
    notes[1]->SetTripletRight(tuplet);
    notes[3]->SetTripletLeft(tuplet);
    song->AddToList(std::make_shared<Lyric>(ScoreServices{song, &m_notifier, undo}, track, staves[0], 0, 28, 0, "la",
                                            SharedFont(m_context.GetDefaultFont()), 1));
    song->AddToList(
        std::make_shared<CrescendoRegion>(ScoreServices{song, &m_notifier, undo}, track, staves[1], 0, 480, 40));
    // A song being edited has a selection: a note of the lower stave.
    song->GetSelectList().AddObject(notes[1]);
    return song;
}

std::shared_ptr<ISong> FuzzSongs::MidiSeedSong(int parts, int notes, KeySigType key)
{
    // These three settings stay in the shared context after the return. The duration matches the
    // 240 given to MakeSong below.
    m_context.SetCrotchetDuration(240);
    m_context.SetSongTitle("Seed");
    m_context.SetComposer("Quillstave");
    auto song = MakeSong(&m_notifier, m_context.GetUndoManager(), *m_config, 240);
    const ScoreServices services{song, &m_notifier, m_context.GetUndoManager()};
    song->AddToList(MakeTempo(services, 0, 100));
    song->AddToList(MakeTempo(services, 1920, 140));
    song->AddToList(MakeTimeSig(services, 0, 3, 4, false));
    // At 240 ticks a crotchet a 3/4 bar lasts 720, so 1440 is the start of the third bar. The
    // tempo change at 1920 falls 480 ticks into that bar.
    song->AddToList(MakeTimeSig(services, 1440, 6, 8, false));
    for (int part = 0; part < parts; ++part) {
        auto stave = MakeStave(services, "Stave", part);
        song->AddToList(stave);
        song->AddToList(std::make_shared<Clef>(services, stave, 0, ClefType::Treble, 100));
        song->AddToList(std::make_shared<KeySig>(services, stave, 0, KeySigDetails{key, part % 2}, 0));
        auto track = MakeTrack(services, "Part " + std::to_string(part), part, part * 10, "Instrument", 0, 0, 100,
                               SharpOrFlat::None, true, true, true, 0);
        song->AddToList(track);
        for (int i = 0; i < notes; ++i) {
            const SharpOrFlat signs[] = {SharpOrFlat::None, SharpOrFlat::Sharp, SharpOrFlat::None, SharpOrFlat::Flat,
                                         SharpOrFlat::Natural};
            // Pitches stay within 28 to 42, and the cycles of five signs and four final values
            // drift against each other. For part 1 and i = 7: tick 840, pitch 28 + 22 % 15 = 35,
            // no sign, final value 60 + 3 * 60 = 240.
            auto note = std::make_shared<Note>(services, track, stave, i * 120, 28 + (i * 3 + part) % 15, signs[i % 5],
                                               60 + (i % 4) * 60);
            song->AddToList(note);
            // Only even i get here, so the second number runs over the even values 40 to 88 and
            // starts again at i = 50.
            if (i % 2 == 0) note->SetAfterTouch({{30, 40 + i % 50}});
        }
        song->AddToList(
            std::make_shared<Lyric>(services, track, stave, 0, 25, 0, "la", SharedFont(m_context.GetDefaultFont()), 0));
    }
    return song;
}

} // namespace qs::fuzz
