#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A user symbol under the mouse: dragged as itself at the staff position
// under the cursor, dropped at that position in the clef in force, and opened
// in its dialog by a double or right click.
class SymbolGestures : public SignGestures {
public:
    SymbolGestures();

    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    [[nodiscard]] geom::Point<int> DragImageAt(IQSContext& context, const IMusicObjectView& object,
                                               const CursorPos& cursor) const override;
    // A drop where no score position is valid, whose stave is gone or that
    // has no clef in force changes nothing.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
};

} // namespace qs
