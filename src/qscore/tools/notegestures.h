#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A note under the mouse: dragged as its whole image, dropped with its beam
// and connectors, flipped or its accidental toggled by a double click, and
// edited (its accidental on its own) by a right click.
class NoteGestures : public KindGestures {
public:
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
    void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                        DisplayObjectType part) const override;
};

} // namespace qs
