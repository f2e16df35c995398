#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A stave is dragged up or down among the staves of its line; a click puts the current position on it and a double click edits it or its titles.
class StaveGestures final : public KindGestures {
public:
    // Opens the undoable "Move Stave" operation of a vertical drag.
    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // Only the whole stave moves, and only up or down: its guide is the
    // level one at the snapped y; other parts show nothing.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Puts the current score position on this stave.
    void LButtonDown(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                     DisplayObjectType part) const override;
    // The dialog the editors' list names for the part: the staff the Edit
    // Stave dialog, a title the stave titles dialog.
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
    // Ends a vertical drag of the whole stave: it takes its place among the
    // staves of the current line by where it was dropped.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
};

} // namespace qs
