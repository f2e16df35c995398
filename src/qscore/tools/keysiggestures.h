#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A key signature moves to the drop's tick and stave, even while the player plays; a double click or Properties runs the Key Signature dialog.
class KeySigGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    void Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    // Nothing while playing; an applied change lays the page out again.
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    // The dialog whatever the player does, and the page as it is.
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
