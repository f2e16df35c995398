#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A free text moves by the drag, kept on the paper; a double click or Properties runs the Edit Text dialog.
class TextGestures final : public SignGestures {
public:
    TextGestures();

    // The text's box follows the text as the mouse moves it.
    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // Moves the text by the drag, kept on the paper: never left of or above
    // it, never past its right or bottom edge.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    // A text stands where it was made, on no stave: a copy filed by placing::AddText.
    bool Place(IQSContext& context, MusicObjectImpl& original, geom::Point<int> point, const ClickPlacement& place,
               const std::shared_ptr<Track>& track) const override;
};

} // namespace qs
