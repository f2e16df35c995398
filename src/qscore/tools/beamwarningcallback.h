#pragma once

#include <functional>

#include "qscore/objects/beamwarning.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class IQSContext;

// What a beam does about a broken rule: every rule stops the beam and is
// told with a plain message, once for the callback (one command) however
// many notes meet it; the answer is always false.
[[nodiscard]] std::function<bool(BeamWarning)> MakeBeamWarningCallback(IQSContext* context, WarningFunction warning);

// The same rules met by Auto Layout, which tries every note of a beat: a
// syncopated crotchet or a chord of unequal notes meets "no tails" in most
// played music. Each rule's warning can be switched off under "Warnings.*";
// the beam still stops, whatever the answer.
[[nodiscard]] std::function<bool(BeamWarning)> MakeAutoLayoutBeamWarningCallback(IQSContext* context,
                                                                                 WarningFunction warning);

} // namespace qs
