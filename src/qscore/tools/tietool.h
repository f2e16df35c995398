#pragma once

#include "qscore/tools/connectortool.h"

namespace qs {

// Joins two notes with a tie (tool number 4): a drag from one to the
// other, in either direction, or a rubber band over the notes.
class TieTool : public ConnectorTool {
public:
    using ConnectorTool::ConnectorTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return false; }
    bool ConnectSelected() override;

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Tie; }
    // A note tied on both sides takes no more.
    [[nodiscard]] bool MayStartAt(const ITieable& object) const override;
    [[nodiscard]] bool MayEndAt(const ITieable& object) const override;
    [[nodiscard]] int RefusalAtPress() const override { return 244; }   // "Can't tie from that object."
    [[nodiscard]] int RefusalAtRelease() const override { return 245; } // "Can't tie to that object."
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;
};

} // namespace qs
