#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/carriedaccidental.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

class MusicObjectImpl;
class ObjectList;
class SongBars;
class Stave;

// The notes of some bars read as a player reads them: a note without an
// accidental of its own takes the one written earlier in its bar on its
// stave and staff step, else the one its key signature gives its letter;
// the notes of one tick are read together (CarriedAccidental).
// An edit that respells notes reads their sounds first and afterwards writes
// each the accidental that keeps the sound it is to have.
class WrittenAccidentals {
public:
    // How a note sounds, in the key in force at it.
    struct Heard {
        MidiPitch sound{0};
        KeySigDetails key;
    };
    // What a note is to sound, and whether it is written anew in the key in
    // force (a note moved to another pitch) or keeps its staff step; with
    // `sign` it shows an accidental, as the note it came from did.
    struct Wanted {
        MidiPitch sound{0};
        bool respell{false};
        bool sign{false};
    };
    // The key in force at a note on its stave, handed in as the walk found it.
    using KeyAt = std::function<KeySigDetails(const MusicObjectImpl&, const Stave* stave)>;
    using WantedOf = std::function<std::optional<Wanted>(const MusicObjectImpl&, const Heard& now)>;
    // The sounding notes of a bar, in the order they are read, before the first of them is.
    using BarNotes = std::function<void(const std::vector<std::shared_ptr<MusicObjectImpl>>& notes)>;

    WrittenAccidentals(const ObjectList& notes, const SongBars& bars, KeyAt keyAt);

    // The bar of the note on its stave is one to read.
    void AddBarOf(const MusicObjectImpl& note);
    void AddBar(Bar bar, const Stave* stave);
    // The sounds of the sounding notes of the bars added, as written now, in
    // the order they are read; each note is held, for a caller whose edits
    // may take notes out of the song.
    [[nodiscard]] std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, Heard>> HeldSounds() const;
    // Each sounding note of the bars added that wants a sound gets the staff
    // step and accidental that give it, read with the accidentals before it;
    // a note that sounds so as written keeps what it has. `beforeBar` lets
    // a caller look up what it wants of a whole bar's notes at once.
    void Respell(const WantedOf& wantedOf, const BarNotes& beforeBar = {}) const;

private:
    using Carried = std::map<std::pair<const Stave*, NotePitch>, CarriedAccidental>;
    // The note's stave is handed in as the walk found it: asked of the note
    // again for each use, it was a good share of a walk over a whole song.
    using Visit = std::function<void(const std::shared_ptr<MusicObjectImpl>& note, const Stave* stave, Bar bar,
                                     Carried& carried)>;

    // Walks the bars added, bar by bar, each note in list order with the
    // accidentals carried to it in its bar.
    void Walk(const Visit& visit, const BarNotes& beforeBar = {}) const;
    [[nodiscard]] Heard HeardNow(const MusicObjectImpl& note, const Stave* stave, Bar bar,
                                 const Carried& carried) const;
    [[nodiscard]] static SharpOrFlat CarriedTo(const MusicObjectImpl& note, const Stave* stave, Bar bar,
                                               const Carried& carried);
    static void Carry(const MusicObjectImpl& note, const Stave* stave, Bar bar, Carried& carried);

    const ObjectList& m_notes;
    const SongBars& m_bars;
    KeyAt m_keyAt;
    std::set<std::pair<Bar, const Stave*>> m_staveBars;
};

} // namespace qs
