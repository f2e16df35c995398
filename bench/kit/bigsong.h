#pragma once

// The big song the benchmarks work on: a program context with a new song of
// several tracks (one MIDI channel each) and several treble staves, laid out
// for an A5 page, which each benchmark fills with its own notes. Built once
// in the benchmarks' kit, so that a benchmark compiles without the score
// objects' classes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscleancore/notifier.h"
#include "qscore/base/cleftype.h"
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
class IPartOwner;
class IPersistable;
class ISelectable;
class Note;
class ObjectList;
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

    // Makers for a benchmark that builds a song or a list of its own with
    // the services given, so that it too compiles without the classes.
    // A stave with its clef at tick 0, both filed.
    static std::shared_ptr<qs::Stave> FileStave(const ScoreServices& services, int number,
                                                qs::ClefType clef = qs::ClefType::Treble,
                                                const std::string& name = "Stave");
    // Of no track, in the key's major mode, filed.
    static void FileKeySig(const ScoreServices& services, const std::shared_ptr<qs::Stave>& stave, qs::Tick tick,
                           qs::KeySigType type);
    [[nodiscard]] static std::shared_ptr<qs::IPersistable> MakeTempo(const ScoreServices& services, qs::Tick tick,
                                                                     int tempo);
    [[nodiscard]] static std::shared_ptr<qs::IPersistable> MakeTimeSig(const ScoreServices& services, qs::Tick tick,
                                                                       int numerator, int denominator);
    // A plain note at its place, not filed; the track and stave may be empty.
    [[nodiscard]] static std::shared_ptr<qs::Note> MakeNote(const ScoreServices& services,
                                                            const std::shared_ptr<qs::Track>& track,
                                                            const std::shared_ptr<qs::Stave>& stave, qs::Tick tick,
                                                            qs::NotePitch pitch, qs::SharpOrFlat accidental,
                                                            qs::Tick length);
    // The same, filed.
    static std::shared_ptr<qs::Note> FileNote(const ScoreServices& services, const std::shared_ptr<qs::Track>& track,
                                              const std::shared_ptr<qs::Stave>& stave, qs::Tick tick,
                                              qs::NotePitch pitch, qs::SharpOrFlat accidental, qs::Tick length);
    // A beam above notes already filed, which learn it and turn their stems up,
    // filed after them on the first note's track and stave, its line from the
    // left pitch to the right.
    static void FileBeamOver(const ScoreServices& services, const std::vector<std::shared_ptr<qs::Note>>& notes,
                             qs::NotePitch left, qs::NotePitch right);
    static void FileEndOfSong(const ScoreServices& services, qs::Tick tick);
    // 1: stem up, 0: stem down.
    static void SetOrientation(qs::Note& note, int orientation);
    static void SetPitch(qs::Note& note, qs::NotePitch pitch);
    // The list's first note; empty when it holds none.
    [[nodiscard]] static std::shared_ptr<qs::Note> FirstNote(const qs::ObjectList& list);
    [[nodiscard]] static std::shared_ptr<qs::IPartOwner> Owner(const std::shared_ptr<qs::Note>& note);
    // What a note object takes in memory by itself, apart from its list entries.
    [[nodiscard]] static std::size_t NoteObjectBytes();
};

} // namespace qs::bench
