#pragma once

#include <functional>

#include "qscore/objects/tiewarning.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class IQSContext;

// What a tie, slur or tuplet does about a broken rule: the rules that stop
// the connection are told with a plain message and answer false; the
// questions (other pitch, other accidental, not consecutive) are asked
// unless the user switched them off under "Warnings.*", and answer whether
// to go on.
[[nodiscard]] std::function<bool(TieWarning)> MakeTieWarningCallback(IQSContext* context, WarningFunction warning);

} // namespace qs
