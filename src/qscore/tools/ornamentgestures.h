#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// An ornament, rest or dynamics sign moves to the drop's tick, stave and pitch; a double click or Properties runs its dialog.
class OrnamentGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    void Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // A drop where no score position is valid, or whose stave is gone, changes nothing.
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
