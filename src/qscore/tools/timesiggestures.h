#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A time signature moves to the drop's tick only (it stands on every stave); a double click or Properties runs its dialog.
class TimeSigGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    // Two line gaps right of the cursor on the stave under it.
    void Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
