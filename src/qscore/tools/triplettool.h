#pragma once

#include "common/musictypes.h"
#include "qscore/tools/connectortool.h"

namespace qs {

class ISelectList;

// Makes a tuplet (tool number 8) over two notes dragged between, or over the
// notes of a rubber band: the tuplet dialog first offers the bracket, with
// the number of steps of the first note's length between the two ends.
class TripletTool : public ConnectorTool {
public:
    using ConnectorTool::ConnectorTool;

    [[nodiscard]] int GetToolType() const override;
    [[nodiscard]] bool IsInverted() const override { return false; }
    bool ConnectSelected() override;

protected:
    [[nodiscard]] ToolCursor CursorKind() const override { return ToolCursor::Tuplet; }
    // A note bracketed on both sides takes no more.
    [[nodiscard]] bool MayStartAt(const ITieable& object) const override;
    [[nodiscard]] bool MayEndAt(const ITieable& object) const override;
    [[nodiscard]] int RefusalAtPress() const override { return 272; }   // "Can't tripletise from that object."
    [[nodiscard]] int RefusalAtRelease() const override { return 273; } // "Can't tripletise to that object."
    void ConnectTo(const std::shared_ptr<ITieable>& found) override;

private:
    // Offers the bracket from first to last in the tuplet dialog and, when
    // confirmed, makes the tuplet over the objects of the list.
    void Tupletise(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last, Tick step,
                   ISelectList& list);
};

} // namespace qs
