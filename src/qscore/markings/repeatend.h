#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/jumpimpl.h"

namespace qs {

// The closing bar of a repeated passage: two dots before a thin and a thick bar.
class RepeatEnd final : public JumpImpl {
public:
    RepeatEnd(const ScoreServices& services, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
