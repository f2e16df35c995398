#pragma once

#include "qscore/tools/slurtool.h"

namespace qs {

// The slur tool whose slur goes on the other side of its notes (tool number 7).
class InvertedSlurTool final : public SlurTool {
public:
    using SlurTool::SlurTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return true; }
};

} // namespace qs
