#pragma once

#include "qscore/tools/staffsigngestures.h"

namespace qs {

// An ornament, rest or dynamics sign moves to the drop's tick, stave and
// pitch, drawn where it would land while it is dragged; a double click or
// Properties runs its dialog.
class OrnamentGestures final : public StaffSignGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    void Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
};

} // namespace qs
