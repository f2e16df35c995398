#pragma once

#include <string>

#include "qscore/base/scorecoord.h"

namespace qs {

// "tick 0 ruler ... stave Piano pitch 35 valid"; "?" for a missing line or stave.
// It names the line and the stave, so it is written here, where they are known,
// and not in base.
[[nodiscard]] std::string FormatScoreCoord(const ScoreCoord& coord);

} // namespace qs
