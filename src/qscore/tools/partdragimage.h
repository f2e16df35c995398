#pragma once

#include "common/displayobjecttype.h"

namespace platform {
class Dc;
}

namespace qs {

class IDisplayable;
class IQSContext;
struct CursorPos;

// One step of dragging a part on the page, an XOR image that the same call at
// the same place erases: the part's own image where its class draws one,
// else its kind's drag gesture, where the cursor stands at a score position.
void DragPartImage(IQSContext& context, platform::Dc& dc, IDisplayable& part, const CursorPos& cursor,
                   DisplayObjectType type);

} // namespace qs
