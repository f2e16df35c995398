#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/numberedregion.h"

namespace qs {

// A closed repeat ending: a bracket over the bars of ending n with a drop at its end.
class RepeatRegion final : public NumberedRegion {
public:
    RepeatRegion(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                 Tick tick, Tick endTick, NotePitch pitch, int numberToShow);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
