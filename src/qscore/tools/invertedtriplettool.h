#pragma once

#include "qscore/tools/triplettool.h"

namespace qs {

// The tuplet tool whose bracket goes on the other side of its notes (tool number 9).
class InvertedTripletTool final : public TripletTool {
public:
    using TripletTool::TripletTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return true; }
};

} // namespace qs
