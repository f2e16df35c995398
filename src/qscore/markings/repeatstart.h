#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/jumpimpl.h"

namespace qs {

// The opening bar of a repeated passage: a thick and a thin bar with two dots after them.
class RepeatStart final : public JumpImpl {
public:
    RepeatStart(const ScoreServices& services, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
