#pragma once

#include <optional>

#include "common/geom/rect.h"
#include "platform/dc.h"

namespace qs {

class IQSContext;
struct CursorPos;

// What the tools show of a sign, a mark or a text while the mouse drags it.
namespace dragfeedback {

// The middle line of the stave under the cursor, on the line that holds the
// cursor's tick; empty when the cursor has no stave.
[[nodiscard]] std::optional<int> CursorStaveMiddleY(const IQSContext* context, const CursorPos& cursor);

// The rectangle dotted in the highlight colour with not-XOR, so the same call
// at the same place takes it away again.
void DrawDragOutline(platform::Dc& dc, const IQSContext* context, const geom::Rect<int>& rect);

} // namespace dragfeedback

} // namespace qs
