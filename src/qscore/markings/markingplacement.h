#pragma once

#include <expected>
#include <memory>

#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

class IQSContext;
class Stave;

// Where the signatures, clefs and tempo marks stand on the laid-out page.
namespace markingplacement {

// The x of the tick on the line that holds it, at the line's mark of the
// given kind (interpolated between marks for the kinds 0 and 1).
[[nodiscard]] std::expected<int, Error> XForTick(const IQSContext* context, Tick tick, RuleMarkType type);

// The y of the stave's middle line on the line that holds the tick, for a
// stave that this line shows on the device.
[[nodiscard]] std::expected<int, Error> StaveMiddleY(const IQSContext* context, OutputDeviceType device, Tick tick,
                                                     const std::shared_ptr<Stave>& stave);

// The middle line of a stave on a line whose top is rulerTop.
[[nodiscard]] int MiddleLineY(int rulerTop, const Stave& stave, int lineGap);

// One line gap below the top of the line that holds the tick; a tick that no
// line holds counts the top as -1.
[[nodiscard]] int BelowRulerTop(const IQSContext* context, Tick tick);

} // namespace markingplacement

} // namespace qs
