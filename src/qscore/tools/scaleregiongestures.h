#pragma once

#include <memory>

#include "qscore/tools/signgestures.h"

namespace qs {

// The custom space mark under the mouse: it is dragged along the line, and
// a double click or a right click opens the "Custom Space" editor.
class ScaleRegionGestures final : public SignGestures {
public:
    ScaleRegionGestures();

    // A dotted line across the staves of the line under the cursor.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
};

} // namespace qs
