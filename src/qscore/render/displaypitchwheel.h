#pragma once

#include "qscore/render/displayevent.h"

namespace qs {

// A pitch wheel event, labelled "PW".
class DisplayPitchWheel : public DisplayEvent {
public:
    using DisplayEvent::DisplayEvent;

    [[nodiscard]] std::string GetLabel() const override { return "PW"; }
};

} // namespace qs
