#pragma once

#include <memory>

#include "qscore/tools/kindgestures.h"

namespace qs {

// A region under the mouse: its start part moves it, its end parts stretch
// it. A region that shows a number opens its kind's editor on a double click
// or a right click.
class RegionGestures final : public KindGestures {
public:
    explicit RegionGestures(bool edits) : m_edits(edits) {}

    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // A dotted box on the line under the cursor, at the cursor's pitch: the
    // region moved there, or, when its end is dragged, stretched to the cursor.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Moves the region (its start part) or its end (the end parts) to the
    // cursor; nothing while playing or where no score position is under it.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
    void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                        DisplayObjectType part) const override;

private:
    bool m_edits;
};

} // namespace qs
