#pragma once

#include <functional>

#include "qscore/tools/tiewarningcallback.h"

namespace qs {

enum class BeamWarning : int;

// The answer to the rules a beam breaks: each is told in a plain message and
// the beam is refused; none can be switched off. The callback keeps a copy
// of the warning function.
[[nodiscard]] std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* context, WarningFunction warning);

} // namespace qs
