#pragma once

#include <memory>
#include <string>

#include "qscore/markings/numberedregion.h"

namespace qs {

// An open repeat ending: the bracket of ending n without the closing drop.
class RepeatContinue final : public NumberedRegion {
public:
    RepeatContinue(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song,
                   gsl::not_null<INotifier*> notifier, gsl::not_null<IUndoManager*> undoManager,
                   const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick,
                   NotePitch pitch, int numberToShow);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
              Tick tick) override;
};

} // namespace qs
