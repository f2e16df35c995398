#pragma once

#include "qscore/tools/kindgestures.h"

namespace qs {

// What the signs placed at a staff position on their own (ornaments, guitar
// chords) share: a drop moves the sign to the drop's tick, stave and pitch,
// and a double click or Properties runs the sign's dialog.
class StaffSignGestures : public KindGestures {
public:
    // A drop where no score position is valid, or whose stave is gone, changes nothing.
    void Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
    void EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const override;
};

} // namespace qs
