#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A custom space under the mouse: its left arrow moves it to another tick,
// its right arrow stretches it by whole half line gaps.
class PadGestures : public KindGestures {
public:
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // A drop where no score position is valid leaves the space as it was.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
};

} // namespace qs
