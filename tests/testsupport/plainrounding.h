#pragma once

// The reference Auto Layout is held to: the visual quantise's own rounding
// with automatic resolution, where a note's grid comes from its length
// alone and its start and length are rounded to that grid, each note on its
// own. Built here only, as a model: the program has no switch for it.

#include "common/musictypes.h"
#include "qscore/context/dialogargs/autolayoutargs.h"

namespace qs {
class ISong;
} // namespace qs

namespace qs::test {

// Where and how long the rounding writes a note played from `start` for
// `played` ticks, written `duration` long, with the staccato compensation
// of that index.
struct PlainReading {
    Tick start{0};
    Tick length{0};
};
[[nodiscard]] PlainReading ReadPlainly(std::int64_t start, Tick played, Tick duration, int staccatoIndex,
                                       Tick crotchet);

// Writes every note of the song not in tuplet time where the rounding
// writes it, cut into tied values at bar lines by the visual quantise on
// the finest grid.
void RoundPlainly(ISong& song, int staccatoIndex);

// Auto Layout's defaults that then only split overlaps and write rests,
// stems, accidentals and beams, for notes already written.
[[nodiscard]] dlg::AutoLayoutArgs ArgsAfterPlainRounding();

} // namespace qs::test
