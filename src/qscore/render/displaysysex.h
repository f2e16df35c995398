#pragma once

#include "qscore/render/displayevent.h"

namespace qs {

// A system-exclusive message, labelled "SX".
class DisplaySysEx : public DisplayEvent {
public:
    using DisplayEvent::DisplayEvent;

    [[nodiscard]] std::string GetLabel() const override { return "SX"; }
};

} // namespace qs
