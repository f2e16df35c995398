// Writes the shipped template and example songs with the program's own song
// writer: makesongs TEMPLATES_FOLDER EXAMPLES_FOLDER.
#include <iostream>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/base/middleline.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/config.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/newsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace {

// One melody line: MIDI pitches with their lengths in crotchets (0 for a rest).
struct Line {
    std::string staveName;
    qs::ClefType clef;
    // Zero-based, as General MIDI programs are: the waltz below uses 73 for its flute and 42 for
    // its cello.
    int patch;
    // The 0 that marks a rest is the pitch, first in the pair: {0, 1} is one silent crotchet. An
    // empty list still gives a track, a stave and a clef, which is all the templates need.
    std::vector<std::pair<int, double>> notes;
};

// Keeps one context for several songs: each Write builds a song in it, saves the song and takes it
// out again, so nothing of one song reaches the next.
class SongMaker {
public:
    SongMaker() : m_config(std::make_shared<qs::Config>(&m_notifier))
    {
        m_context.KeepNotifier(&m_notifier);
        m_context.KeepConfig(m_config, {});
        // The songs carry the staff space, divisions, page and fonts a new
        // song of the program has: a context of bare defaults would write
        // songs of no page and no staff space, which show nothing.
        m_context.ReadSettings();
    }
    // Write has already taken its song out on a normal return; this covers one left early by an
    // exception.
    ~SongMaker() { m_context.SetSong(nullptr); }
    // A copy's configuration and context would still point at the first maker's notifier.
    SongMaker(const SongMaker&) = delete;
    SongMaker& operator=(const SongMaker&) = delete;

    bool Write(const std::filesystem::path& file, int numerator, int denominator, int tempo,
               const std::vector<Line>& lines)
    {
        auto* undo = m_context.GetUndoManager();
        const qs::Tick crotchet = m_context.GetCrotchetDuration();
        auto song = qs::MakeSong(&m_notifier, undo, *m_config, crotchet, &m_context.GetControlFlagsStore(),
                                 m_context.GetScoreSettings());
        // The song stays in the context while it is filled and saved, and is taken out below
        // whether or not the save succeeds.
        m_context.SetSong(song);
        const qs::ScoreServices services{song, &m_notifier, undo, &m_context.GetControlFlagsStore(),
                                         m_context.GetScoreSettings()};
        qs::AddStartingTimeAndTempo(services, song, numerator, denominator, tempo);
        int number = 0;
        for (const auto& line : lines) {
            // Track and stave of a line share one number, so it is raised only in the MakeStave
            // call after this one: 0 and 0 for the first line, 1 and 1 for the second.
            auto track = qs::MakeTrack(services, line.staveName, number, line.patch, "", 0, 0, 100,
                                       qs::SharpOrFlat::None, true, true, true, 0);
            song->AddToList(track);
            auto stave = qs::MakeStave(services, line.staveName, number++);
            song->AddToList(stave);
            song->AddToList(std::make_shared<qs::Clef>(services, stave, 0, line.clef, 100));
            // Stems as a musician writes them, and as Auto Layout sets them:
            // up below the middle line and on it, down above it.
            const int middleLine = qs::kMiddleLinePitch + stave->MidCOffset(line.clef, 0);
            // Starts again at 0 for each line, so the lines sound together.
            qs::Tick tick = 0;
            for (const auto& [midi, crotchets] : line.notes) {
                // The cast drops any fraction of a tick. The position moves on by this same whole
                // value, so each note starts exactly where the one before it ends.
                const auto length = static_cast<qs::Tick>(crotchets * crotchet);
                // A rest adds no object; it only moves the position on.
                if (midi > 0) {
                    const auto [pitch, accidental] = qs::MidiPitchToNotePitch({}, midi);
                    auto note = std::make_shared<qs::Note>(services, track, stave, tick, pitch, accidental, length);
                    note->SetOrientation(pitch <= middleLine ? 1 : 0);
                    song->AddToList(note);
                }
                tick += length;
            }
        }
        qs::io::QS2FileWriter writer(&m_context, file.filename().string());
        const bool saved = writer.SaveFile(song.get(), file, 0, qs::io::songformat::kNewestRevision, true, nullptr);
        m_context.SetSong(nullptr);
        if (!saved) std::cerr << "makesongs: cannot write " << file << "\n";
        return saved;
    }

private:
    // The order of these members matters: the configuration and the context are given the
    // notifier's address, and destruction runs in reverse, so the notifier goes last.
    qs::Notifier m_notifier;
    std::shared_ptr<qs::Config> m_config;
    qs::QSContext m_context;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: makesongs TEMPLATES_FOLDER EXAMPLES_FOLDER\n";
        return 1;
    }
    const std::filesystem::path templates = argv[1];
    const std::filesystem::path examples = argv[2];
    std::filesystem::create_directories(templates);
    std::filesystem::create_directories(examples);

    SongMaker maker;
    bool ok = maker.Write(templates / "qs.qsw", 4, 4, 120, {{"Treble", qs::ClefType::Treble, 0, {}}});
    // Write stands left of && so that it runs even after an earlier failure; the other way round,
    // one failed song would skip the rest.
    ok = maker.Write(templates / "Piano.qsw", 4, 4, 120,
                     {{"Right hand", qs::ClefType::Treble, 0, {}}, {"Left hand", qs::ClefType::Bass, 0, {}}}) &&
         ok;
    ok = maker.Write(examples / "C major scale.qsw", 4, 4, 100,
                     {{"Piano",
                       qs::ClefType::Treble,
                       0,
                       {{60, 1},
                        {62, 1},
                        {64, 1},
                        {65, 1},
                        {67, 1},
                        {69, 1},
                        {71, 1},
                        {72, 1},
                        {72, 1},
                        {71, 1},
                        {69, 1},
                        {67, 1},
                        {65, 1},
                        {64, 1},
                        {62, 1},
                        {60, 1}}}}) &&
         ok;
    // Both lines must fill the same bars: the flute's lengths, its rest included, add up to 12
    // crotchets, as do the cello's four notes of 3, which makes four bars of 3/4.
    ok = maker.Write(examples / "Waltz for two.qsw", 3, 4, 132,
                     {{"Flute",
                       qs::ClefType::Treble,
                       73,
                       {{76, 1}, {79, 1}, {76, 1}, {74, 2}, {0, 1}, {72, 1}, {74, 1}, {76, 1}, {72, 3}}},
                      {"Cello", qs::ClefType::Bass, 42, {{48, 3}, {43, 3}, {45, 3}, {48, 3}}}}) &&
         ok;
    return ok ? 0 : 1;
}
