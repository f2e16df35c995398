#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// An ornament, rest or dynamics sign moves to the drop's tick, stave and
// pitch, drawn where it would land while it is dragged; a double click or
// Properties runs its dialog.
class OrnamentGestures final : public SignGestures {
public:
    OrnamentGestures();

    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    [[nodiscard]] geom::Point<int> DragImageAt(IQSContext& context, const IMusicObjectView& object,
                                               const CursorPos& cursor) const override;
};

} // namespace qs
