#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A MIDI event under the mouse: dragged as an outline, dropped at a tick and
// stave (it has no pitch), and opened in its dialog by a double or right click.
class EventGestures : public SignGestures {
public:
    EventGestures();

    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
};

} // namespace qs
