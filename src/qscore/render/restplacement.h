#pragma once

#include "common/musictypes.h"
#include "qscleancore/symbolindex.h"

namespace qs {

class IMusicObjectView;
class RenderInput;

// Where a rest's sign stands across its line. A rest's sign starts at its
// tick's place and reaches to the right, where the place of what follows it
// may lie closer than the sign is wide: there it stands further left, clear
// of the head at the end of its value.
namespace restplacement {

// The ticks a rest sign stands for, at the crotchet length; 0 for a sign
// that is no rest.
[[nodiscard]] Tick LengthOf(SymbolIndex sign, Tick crotchet);

// The x the rest's sign is anchored at, given the x of its tick's place: that
// x, or one further left so that the sign ends a quarter of a line gap before
// the head of a note at the end of its value, on the same line; but never
// so far that the sign starts left of where a head at its own tick would.
[[nodiscard]] int ClearOfNextHead(const IMusicObjectView& rest, SymbolIndex sign, const RenderInput& input, int x);

} // namespace restplacement

} // namespace qs
