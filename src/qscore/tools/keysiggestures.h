#pragma once

#include "qscore/tools/signgestures.h"

namespace qs {

// A key signature moves to the drop's tick and stave, even while the player plays; a double click or Properties runs the Key Signature dialog.
class KeySigGestures final : public SignGestures {
public:
    // A double click does nothing while playing; an applied change lays the page out again.
    KeySigGestures();

    void Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
              DisplayObjectType part) const override;
    // The dialog whatever the player does, and the page as it is.
    void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                        DisplayObjectType part) const override;
};

} // namespace qs
