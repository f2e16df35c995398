#pragma once

// What Auto Layout is held to, bar by bar: the signs it writes in each bar
// of each track, and the bars the visual quantise's own rounding writes
// plainly wrong.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/musictypes.h"

namespace qs {
class ISong;
} // namespace qs

namespace qs::test {

// A bar of a track: the track's place in the song's track list and the bar.
using TrackBar = std::pair<std::size_t, Bar>;
// Notes, rests and ties standing in each bar of each track.
using BarSigns = std::map<TrackBar, int>;

[[nodiscard]] BarSigns SignsPerBar(const ISong& song);

// The bars, by where the rounding writes its notes and where they were
// played, in which it writes two
// notes played apart at one start, a note at or after the start of the
// note played after it, a note running over the next one that it was not
// held under (sounding past the middle of it), or notes struck together at different starts or,
// let go together, with different values. The song is as played, before
// any layout.
[[nodiscard]] std::set<TrackBar> PlainlyWrongBars(const ISong& played, int staccatoIndex);

// Where the laid-out song breaks the chord rules: notes struck together
// written at different starts or, let go together, with different values;
// a chord written at or before the chord played before it. Notes written
// where (and as long as) the rounding with this staccato compensation
// writes them are the rounding's faults, not the layout's.
[[nodiscard]] std::vector<std::string> ChordFaults(const ISong& laidOut, int staccatoIndex);

// For each bar, the notes the rounding writes at one start with a note of
// their track struck more than a demisemiquaver before them: each may cost
// a sign more where Auto Layout sets it apart. The song is as played.
[[nodiscard]] BarSigns MergedApartNotes(const ISong& played, int staccatoIndex);

// The bars where Auto Layout wrote more signs than the rounding, beyond one
// for each note the rounding merged with a note struck apart from it.
[[nodiscard]] std::vector<std::string> BusierBars(const BarSigns& written, const BarSigns& rounded,
                                                  const BarSigns& mergedApart);

// The page as a text, one line per note (tick, pitch, value, tied on) and
// rest (tick, sign): equal texts are equal pages.
[[nodiscard]] std::string PageText(const ISong& song);

// How far apart a player lets go of the notes of one chord.
[[nodiscard]] inline Tick ChordSpreadAt(Tick crotchet) { return crotchet / 24; }
// How far apart a player strikes two notes of one chord, rolled or strummed,
// the one before still sounding a demisemiquaver on.
[[nodiscard]] inline Tick RollStepAt(Tick crotchet) { return crotchet / 8; }

} // namespace qs::test
