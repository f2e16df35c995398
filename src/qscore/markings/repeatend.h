#pragma once

#include <memory>
#include <string>

#include "qscore/markings/jumpimpl.h"

namespace qs {

// The closing bar of a repeated passage: two dots before a thin and a thick bar.
class RepeatEnd final : public JumpImpl {
public:
    RepeatEnd(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
              gsl::not_null<IUndoManager*> undoManager, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
              Tick tick) override;
};

} // namespace qs
