#pragma once

// The reference Auto Layout's rule for played notes is held to: the plain
// rounding of visual quantising with automatic resolution, where a note's
// grid comes from its length alone and its start and length are rounded to
// that grid, with no rule for notes let go early. Built here only, as a
// model: the program has no switch for it.

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/context/dialogargs/autolayoutargs.h"

namespace qs {
class ISong;
class NoteValueNames;
} // namespace qs

namespace qs::test {

// Writes every note of the song at the start and with the value the plain
// rounding gives it, with the staccato compensation of that index, and with
// no play offsets: what is left for Auto Layout to do is to cut each note
// into written values at bar lines, split overlaps and write rests.
void RoundPlainly(ISong& song, int staccatoIndex);

// Auto Layout's defaults that then only cut, split and write rests: a fixed
// resolution of the finest step, on which plainly rounded notes already lie,
// and no staccato compensation. An error when the note-value names have no
// value of that step.
[[nodiscard]] std::expected<dlg::AutoLayoutArgs, std::string> ArgsAfterPlainRounding(const NoteValueNames& names,
                                                                                     Tick crotchet);

} // namespace qs::test
