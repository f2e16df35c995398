#pragma once

#include "qscore/tools/staffsigngestures.h"

namespace qs {

// A guitar chord moves to the drop's tick, stave and pitch; a double click or
// Properties runs the guitar-tab dialog.
class GuitarTabGestures final : public StaffSignGestures {
public:
    void Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const override;
};

} // namespace qs
