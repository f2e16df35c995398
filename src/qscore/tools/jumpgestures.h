#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// The bar marks of the whole song (double bars, repeats, end marks) move to the drop's tick as one step.
class JumpGestures : public KindGestures {
public:
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // A dotted box across every stave of the line under the cursor.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Moves the mark to the cursor's tick; nothing while playing or where no
    // score position is under the cursor.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
};

} // namespace qs
