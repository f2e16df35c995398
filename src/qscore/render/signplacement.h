#pragma once

#include <expected>
#include <memory>

#include "common/error.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

class RenderInput;
class IStaveView;
class Stave;

// Where the signs stand on the laid-out page: the rules the sign kinds'
// renderers share.
namespace signplacement {

// The x of the tick on the line that holds it, at the line's mark of the
// given kind (interpolated between marks for the kinds 0 and 1).
[[nodiscard]] std::expected<int, Error> XForTick(const RenderInput& input, Tick tick, RuleMarkType type);

// The y of the stave's middle line on the line that holds the tick, for a
// stave that this line shows on the device.
[[nodiscard]] std::expected<int, Error> StaveMiddleY(const RenderInput& input, OutputDeviceType device, Tick tick,
                                                     const std::shared_ptr<Stave>& stave);

// The middle line of a stave on a line whose top is rulerTop.
[[nodiscard]] int MiddleLineY(int rulerTop, const IStaveView& stave, int lineGap);

// One line gap below the top of the line that holds the tick; a tick that no
// line holds counts the top as -1.
[[nodiscard]] int BelowRulerTop(const RenderInput& input, Tick tick);

// A box centred on the sign's point, so many line gaps out to each side and
// up and down.
[[nodiscard]] geom::Rect<int> GapsAround(const RenderInput& input, int across, int up);

} // namespace signplacement

} // namespace qs
