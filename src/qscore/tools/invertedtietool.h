#pragma once

#include "qscore/tools/tietool.h"

namespace qs {

// The tie tool whose tie goes on the other side of its notes (tool number 5).
class InvertedTieTool final : public TieTool {
public:
    using TieTool::TieTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return true; }
};

} // namespace qs
