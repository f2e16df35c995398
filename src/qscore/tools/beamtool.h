#pragma once

#include "qscore/tools/connectortool.h"

namespace qs {

// Beams notes together (tool number 10): a drag from one note to another,
// or a rubber band over the notes.
class BeamTool : public ConnectorTool {
public:
    using ConnectorTool::ConnectorTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return false; }
    bool ConnectSelected() override;

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Beam; }
    [[nodiscard]] bool MayStartAt(const ITieable& object) const override;
    [[nodiscard]] bool MayEndAt(const ITieable& object) const override;
    [[nodiscard]] int RefusalAtPress() const override { return 285; }   // "Can't beam from that object."
    [[nodiscard]] int RefusalAtRelease() const override { return 286; } // "Can't beam to that object."
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;
};

} // namespace qs
