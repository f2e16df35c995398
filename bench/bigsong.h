/*
 * Sets up a whole program context in the constructor: the notifier and config go in, the services
 * are created, then a new song is begun and its tracks, staves and clefs are put in its list.
 * AddNote and AddEndOfSong then add objects to that song, each made with the services bundle that
 * Services() builds. Finish comes after the last of them and clears the undo steps.
 */
#pragma once

// The big song the benchmarks work on: a program context with a new song of
// several tracks (one MIDI channel each) and several treble staves, laid out
// for an A5 page, which each benchmark fills with its own notes.

#include <cstddef>
#include <memory>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/objects/note.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::bench {

struct BigSong {
    // Declared first and so destroyed last: the config and the context below are given its address
    // and must not outlive it.
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::ISong> song;
    std::vector<std::shared_ptr<qs::Track>> tracks;
    std::vector<std::shared_ptr<qs::Stave>> staves;

    explicit BigSong(int staveCount, int trackCount = 1)
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        // With 240 ticks to a crotchet a quaver is 120 ticks and a bar of four crotchets 960.
        context.EditSettings().SetCrotchetDuration(240);
        CurrentSongOf(context).InitNewSong();
        context.PageGeometry().SetLineGap(40);
        context.PageGeometry().SetHeadWidth(40);
        context.PageGeometry().SetWidthFactor(100);
        context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
        context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);

        // Must be set before the loops below, since Services() puts this pointer in the bundle
        // every object is made with.
        song = SongOf(context);
        for (int i = 0; i < trackCount; ++i) {
            tracks.push_back(
                qs::MakeTrack(Services(), "Track", i, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0));
            song->AddToList(tracks.back());
        }
        for (int i = 0; i < staveCount; ++i) {
            staves.push_back(qs::MakeStave(Services(), "Stave", i));
            song->AddToList(staves.back());
            // The clef refers to its stave, so the stave is made and added first; the clef stands
            // at tick 0.
            song->AddToList(std::make_shared<qs::Clef>(Services(), staves.back(), 0, qs::ClefType::Treble, 100));
        }
    }

    [[nodiscard]] ScoreServices Services() { return ScoreServices{song, &notifier, UndoManagerOf(context)}; }

    std::shared_ptr<qs::Note> AddNote(int stave, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int track = 0,
                                      qs::SharpOrFlat accidental = qs::SharpOrFlat::None)
    {
        // Track and stave are indexes from 0 into the vectors the constructor filled, and nothing
        // checks them: each must be below the count given there.
        auto note =
            std::make_shared<qs::Note>(Services(), tracks[static_cast<std::size_t>(track)],
                                       staves[static_cast<std::size_t>(stave)], tick, pitch, accidental, length);
        song->AddToList(note);
        return note;
    }

    void AddEndOfSong(qs::Tick tick) { song->AddToList(std::make_shared<qs::EndOfSong>(Services(), tick)); }

    // What was built is no undo history.
    void Finish() { song->ClearUndo(); }
};

} // namespace qs::bench
