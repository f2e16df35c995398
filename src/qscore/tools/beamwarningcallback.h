#pragma once

#include <functional>

#include "qscore/objects/beamwarning.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class IQSContext;

// What a beam does about a broken rule: every rule stops the beam and is
// told with a plain message; the answer is always false.
[[nodiscard]] std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* context, WarningFunction warning);

} // namespace qs
