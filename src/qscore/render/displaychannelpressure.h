#pragma once

#include "qscore/render/displayevent.h"

namespace qs {

// A channel pressure event, labelled "CP".
class DisplayChannelPressure : public DisplayEvent {
public:
    using DisplayEvent::DisplayEvent;

    [[nodiscard]] std::string GetLabel() const override { return "CP"; }
};

} // namespace qs
