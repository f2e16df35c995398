#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/numberedregion.h"

namespace qs {

// An open repeat ending: the bracket of ending n without the closing drop.
class RepeatContinue final : public NumberedRegion {
public:
    RepeatContinue(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                   Tick tick, Tick endTick, NotePitch pitch, int numberToShow);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
