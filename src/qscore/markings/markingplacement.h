#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/rulemarktype.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;
class IPartPainter;
class IQSContext;
class ISong;
class MusicObjectImpl;
class Ruler;
class Stave;
struct CursorPos;

// Where the signatures, clefs and tempo marks stand on the laid-out page, and
// the outline they show while the mouse drags them.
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

// The staves the line shows on the device, in the song's order.
[[nodiscard]] std::vector<std::shared_ptr<Stave>> ShownStaves(const ISong& song, const Ruler& ruler,
                                                              OutputDeviceType device);

// The one part of an object that stands at (x, y), its extents around that
// point, on the line that holds its tick, painted by the painter (its kind's
// renderer) or, without one, by the object. When x or y is missing there is no
// part, and a trace from the caller's place says "x is not valid " when x
// failed followed by "y is not valid" when y failed.
[[nodiscard]] std::vector<std::shared_ptr<IDisplayable>>
SinglePart(MusicObjectImpl& object, const std::expected<int, Error>& x, const std::expected<int, Error>& y,
           DisplayObjectType type, std::string_view file, int line, const IPartPainter* painter = nullptr);

// The middle line of the stave under the cursor, on the line that holds the
// cursor's tick; empty when the cursor has no stave.
[[nodiscard]] std::optional<int> CursorStaveMiddleY(const IQSContext* context, const CursorPos& cursor);

// Drag feedback: the rectangle dotted in the highlight colour with not-XOR,
// so the same call at the same place takes it away again.
void DrawDragOutline(platform::Dc& dc, const IQSContext* context, const geom::Rect<int>& rect);

} // namespace markingplacement

} // namespace qs
