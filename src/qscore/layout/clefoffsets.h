#pragma once

#include <vector>

#include "common/sharporflat.h"
#include "qscore/base/cleftype.h"

namespace qs {

// Steps by which middle C lies below a stave's middle line in the clef.
[[nodiscard]] int MidCOffsetForClef(ClefType clef);

// Staff offsets (steps from the middle line, negative higher) of the first
// count accidentals of a key signature of the kind (Sharp, else flats) in the
// clef; count is kept within 0 to 7.
[[nodiscard]] std::vector<int> KeySigAccidentalPositions(SharpOrFlat kind, int count, ClefType clef);

} // namespace qs
