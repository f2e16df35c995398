#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/jumpimpl.h"

namespace qs {

// Two thin bars that close a section.
class DoubleBar final : public JumpImpl {
public:
    DoubleBar(const ScoreServices& services, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    // The double bar takes room on the line, so moving it lays the page out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
};

} // namespace qs
