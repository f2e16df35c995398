#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A lyric moves to the tick and stave under the mouse, at the height of the mouse; a double click runs its editor.
class LyricGestures final : public KindGestures {
public:
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // The text's box, dotted, at the cursor.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Nothing while playing, where no score position is under the cursor, or
    // where no clef is in force there.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
};

} // namespace qs
