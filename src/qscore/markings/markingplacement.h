#pragma once

#include <expected>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

class IQSContext;

// Where the signs whose place the score objects still work out stand on the
// laid-out page; the others' is their renderers' (render/signplacement.h).
namespace markingplacement {

// The x of the tick on the line that holds it, at the line's mark of the
// given kind (interpolated between marks for the kinds 0 and 1).
[[nodiscard]] std::expected<int, Error> XForTick(const IQSContext* context, Tick tick, RuleMarkType type);

} // namespace markingplacement

} // namespace qs
