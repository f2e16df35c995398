#pragma once

#include <expected>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/cleftype.h"

namespace qs {

class ISong;
class Stave;

// The type of the clef in force on the stave at the tick, by the song's clefs
// (tick -1 counts as 0). An error when the stave has no clef, or its first
// clef is not at tick 0.
[[nodiscard]] std::expected<ClefType, Error> ClefTypeInForce(const ISong& song, Tick tick, const Stave& stave);

} // namespace qs
