#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

// The accidental carried through a bar on one staff step, as a reader of the
// page takes it: a note's own accidental holds for the later notes of its bar
// on its step. The notes of one tick are read together, as a chord is: what
// one of them writes acts from the next tick on, so no note's sound depends
// on the order in which the notes of its tick are kept. Two notes of one tick
// that write different accidentals leave the one that sounds higher. Notes
// may be read in any order of their ticks (as played, or as filed).
class CarriedAccidental {
public:
    // What a note of the bar at the tick, with no accidental of its own,
    // takes; None when nothing is carried to it (the key signature rules).
    [[nodiscard]] SharpOrFlat At(Bar bar, Tick tick) const;
    // A note of the bar at the tick writes the accidental (None writes nothing).
    void Mark(Bar bar, Tick tick, SharpOrFlat accidental);
    // The accidental a note without one of its own sounds with, or its own,
    // which it then writes through the bar.
    SharpOrFlat Read(Bar bar, Tick tick, SharpOrFlat own);

private:
    Bar m_bar{-1};
    // What the bar's notes wrote, by tick; mostly one or two.
    std::vector<std::pair<Tick, SharpOrFlat>> m_marks;
};

// The accidental that sounds the staff step at the sound in the key, whatever
// was written before it; none where it would need more than a double sharp
// or double flat.
[[nodiscard]] std::optional<SharpOrFlat> AccidentalSounding(const KeySigDetails& key, NotePitch step, MidiPitch sound);

// The accidental a note on the staff step is written with to sound the
// sound, where `carried` is carried to it: none where what is carried (or
// the key signature) sounds so already, else its own sign.
[[nodiscard]] SharpOrFlat AccidentalAgainst(const KeySigDetails& key, NotePitch step, MidiPitch sound,
                                            SharpOrFlat carried);

// --- inline, so that the table costs no call per note ---

namespace carried_detail {

// Semitones an accidental moves its step from the natural: its sound on C of
// the lowest octave, where the key signature of C major moves nothing.
inline int SemitonesOf(SharpOrFlat accidental) { return NotePitchToMidiPitch(KeySigDetails{}, {0, accidental}); }

} // namespace carried_detail

inline SharpOrFlat CarriedAccidental::At(Bar bar, Tick tick) const
{
    if (bar != m_bar) return SharpOrFlat::None;
    const auto later = std::ranges::lower_bound(m_marks, tick, {}, &std::pair<Tick, SharpOrFlat>::first);
    return later == m_marks.begin() ? SharpOrFlat::None : std::prev(later)->second;
}

inline void CarriedAccidental::Mark(Bar bar, Tick tick, SharpOrFlat accidental)
{
    if (accidental == SharpOrFlat::None) return;
    if (bar != m_bar) {
        m_bar = bar;
        m_marks.clear();
    }
    const auto at = std::ranges::lower_bound(m_marks, tick, {}, &std::pair<Tick, SharpOrFlat>::first);
    if (at == m_marks.end() || at->first != tick) {
        m_marks.insert(at, {tick, accidental});
    } else if (carried_detail::SemitonesOf(accidental) > carried_detail::SemitonesOf(at->second)) {
        at->second = accidental;
    }
}

inline SharpOrFlat CarriedAccidental::Read(Bar bar, Tick tick, SharpOrFlat own)
{
    if (own == SharpOrFlat::None) return At(bar, tick);
    Mark(bar, tick, own);
    return own;
}

inline std::optional<SharpOrFlat> AccidentalSounding(const KeySigDetails& key, NotePitch step, MidiPitch sound)
{
    switch (sound - NotePitchToMidiPitch(key, {step, SharpOrFlat::Natural})) {
    case -2:
        return SharpOrFlat::DoubleFlat;
    case -1:
        return SharpOrFlat::Flat;
    case 0:
        return SharpOrFlat::Natural;
    case 1:
        return SharpOrFlat::Sharp;
    case 2:
        return SharpOrFlat::DoubleSharp;
    default:
        return std::nullopt;
    }
}

inline SharpOrFlat AccidentalAgainst(const KeySigDetails& key, NotePitch step, MidiPitch sound, SharpOrFlat carried)
{
    if (NotePitchToMidiPitch(key, {step, carried}) == sound) return SharpOrFlat::None;
    return AccidentalSounding(key, step, sound).value_or(SharpOrFlat::None);
}

} // namespace qs
