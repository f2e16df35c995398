#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// A clef moves to the drop's tick and stave (the stave's first clef stays at tick 0 on its stave), and a double click or Properties runs the Clef dialog; either change lays the page out again.
class ClefGestures final : public KindGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
    // Nothing while playing or where no score position is under the cursor.
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    // The Clef dialog; a confirmed change lays the page out again.
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
