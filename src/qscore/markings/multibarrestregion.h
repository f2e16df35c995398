#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/numberedregion.h"

namespace qs {

// A rest over several bars: a thick bar with the number of bars above it, printed only when its stave is printed alone.
class MultiBarRestRegion final : public NumberedRegion {
public:
    MultiBarRestRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                       const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch, int numberToShow);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
