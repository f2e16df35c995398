#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A time signature moves to the drop's tick only (it stands on every stave); a double click or Properties runs its dialog.
class TimeSigGestures final : public SignGestures {
public:
    TimeSigGestures();

    // Two line gaps right of the cursor on the stave under it.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
};

} // namespace qs
