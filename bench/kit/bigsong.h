#pragma once

// The big song the benchmarks work on: a program context with a new song of
// several tracks (one MIDI channel each) and several treble staves, laid out
// for an A5 page, which each benchmark fills with its own notes. Built once
// in the benchmarks' kit, so that a benchmark compiles without the score
// objects' classes.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscleancore/notifier.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {
class INoteView;
class ISelectable;
class Note;
class Stave;
} // namespace qs

namespace qs::bench {

struct BigSong {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::ISong> song;
    std::vector<std::shared_ptr<qs::Track>> tracks;
    std::vector<std::shared_ptr<qs::Stave>> staves;

    explicit BigSong(int staveCount, int trackCount = 1);

    [[nodiscard]] ScoreServices Services();

    std::shared_ptr<qs::Note> AddNote(int stave, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int track = 0,
                                      qs::SharpOrFlat accidental = qs::SharpOrFlat::None);
    // Notes one after another under one beam above them, the beam filed first.
    void AddBeamedNotes(int stave, int track, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int count);
    // Of no track, in the key's major mode.
    void AddKeySig(int stave, qs::Tick tick, qs::KeySigType type);
    void AddTempo(qs::Tick tick, int tempo);
    // A tie on the stave and track from one note to the next, which learn it.
    void AddTie(int stave, int track, const std::shared_ptr<qs::Note>& from, const std::shared_ptr<qs::Note>& to);
    void AddEndOfSong(qs::Tick tick);

    // What was built is no undo history.
    void Finish();

    [[nodiscard]] static const qs::INoteView& View(const std::shared_ptr<qs::Note>& note);
    [[nodiscard]] static std::shared_ptr<qs::ISelectable> Selectable(const std::shared_ptr<qs::Note>& note);
    // Gives a note the patch; false for an object of another kind.
    static bool SetPatchOfNote(qs::ISelectable& object, std::uint16_t patch);
};

} // namespace qs::bench
