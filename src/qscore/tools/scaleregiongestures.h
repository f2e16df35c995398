#pragma once

#include <memory>

#include "qscore/tools/kindgestures.h"

namespace qs {

// The custom space mark under the mouse: it is dragged along the line, and
// a double click or a right click opens the "Custom Space" editor.
class ScaleRegionGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    // A dotted line across the staves of the line under the cursor.
    void Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Moves the region to the cursor's tick and lays the page out again.
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
