#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A tempo mark is moved along the top of the lines and edited in its dialog.
class TempoGestures final : public SignGestures {
public:
    TempoGestures();

    // The outline of the sign at the top of the cursor's line.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
};

} // namespace qs
