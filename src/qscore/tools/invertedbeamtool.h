#pragma once

#include "qscore/tools/beamtool.h"

namespace qs {

// The beam tool whose beam goes on the other side of its notes (tool number 11).
class InvertedBeamTool final : public BeamTool {
public:
    using BeamTool::BeamTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return true; }
};

} // namespace qs
