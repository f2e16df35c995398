#pragma once

#include <memory>
#include <string>

#include "qscore/markings/jumpimpl.h"

namespace qs {

// Two thin bars that close a section.
class DoubleBar final : public JumpImpl {
public:
    DoubleBar(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
              gsl::not_null<IUndoManager*> undoManager, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
              Tick tick) override;
    // The double bar takes room on the line, so moving it lays the page out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
};

} // namespace qs
