// midireader_seeds DIR: writes the MIDI reader's seed corpus, files made by
// the program's own MIDI file writer from a few small songs.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace {

class SeedSong {
public:
    SeedSong()
    {
        m_context.KeepNotifier(&m_notifier);
        m_context.KeepConfig(m_config, {});
        m_context.CreateServices();
        m_context.SetCrotchetDuration(240);
        m_song = qs::MakeSong(&m_notifier, m_context.GetUndoManager(), *m_config, 240);
    }

    // parts tracks with their own staves; notes of several lengths, accidentals and a lyric.
    void Fill(int parts, int notes, qs::KeySigType key)
    {
        auto* undo = m_context.GetUndoManager();
        m_context.SetSongTitle("Seed");
        m_context.SetComposer("Quillstave");
        m_song->AddToList(qs::MakeTempo(qs::ScoreServices{m_song, &m_notifier, undo}, 0, 100));
        m_song->AddToList(qs::MakeTempo(qs::ScoreServices{m_song, &m_notifier, undo}, 1920, 140));
        m_song->AddToList(qs::MakeTimeSig(qs::ScoreServices{m_song, &m_notifier, undo}, 0, 3, 4, false));
        m_song->AddToList(qs::MakeTimeSig(qs::ScoreServices{m_song, &m_notifier, undo}, 1440, 6, 8, false));
        for (int part = 0; part < parts; ++part) {
            auto stave = qs::MakeStave(qs::ScoreServices{m_song, &m_notifier, undo}, "Stave", part);
            m_song->AddToList(stave);
            m_song->AddToList(std::make_shared<qs::Clef>(qs::ScoreServices{m_song, &m_notifier, undo}, stave, 0,
                                                         qs::ClefType::Treble, 100));
            m_song->AddToList(std::make_shared<qs::KeySig>(qs::ScoreServices{m_song, &m_notifier, undo}, stave, 0,
                                                           qs::KeySigDetails{key, part % 2}, 0));
            auto track =
                qs::MakeTrack(qs::ScoreServices{m_song, &m_notifier, undo}, "Part " + std::to_string(part), part,
                              part * 10, "Instrument", 0, 0, 100, qs::SharpOrFlat::None, true, true, true, 0);
            m_song->AddToList(track);
            for (int i = 0; i < notes; ++i) {
                const qs::SharpOrFlat signs[] = {qs::SharpOrFlat::None, qs::SharpOrFlat::Sharp, qs::SharpOrFlat::None,
                                                 qs::SharpOrFlat::Flat, qs::SharpOrFlat::Natural};
                auto note =
                    std::make_shared<qs::Note>(qs::ScoreServices{m_song, &m_notifier, undo}, track, stave, i * 120,
                                               28 + (i * 3 + part) % 15, signs[i % 5], 60 + (i % 4) * 60);
                m_song->AddToList(note);
                if (i % 2 == 0) {
                    note->SetAfterTouch({{30, 40 + i % 50}});
                }
            }
            m_song->AddToList(std::make_shared<qs::Lyric>(qs::ScoreServices{m_song, &m_notifier, undo}, track, stave, 0,
                                                          25, 0, "la", qs::SharedFont(m_context.GetDefaultFont()), 0));
        }
    }

    bool Write(const std::filesystem::path& path)
    {
        return qs::MidiFileWriter(&m_context, "seeds").SaveFile(m_song.get(), path, 0, 77, true, nullptr);
    }

private:
    qs::Notifier m_notifier;
    std::shared_ptr<qs::Config> m_config = std::make_shared<qs::Config>(&m_notifier);
    qs::QSContext m_context;
    std::shared_ptr<qs::ISong> m_song;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: midireader_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        int parts;
        int notes;
        qs::KeySigType key;
    } seeds[] = {{"empty.mid", 0, 0, qs::KeySigType::CMajor},
                 {"one.mid", 1, 24, qs::KeySigType::DMajor},
                 {"four.mid", 4, 16, qs::KeySigType::EFlatMajor}};
    for (const auto& seed : seeds) {
        SeedSong song;
        song.Fill(seed.parts, seed.notes, seed.key);
        if (!song.Write(dir / seed.name)) {
            std::fprintf(stderr, "midireader_seeds: %s not written\n", seed.name);
            return 1;
        }
    }
    return 0;
}
