#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/regionimpl.h"

namespace qs {

// An octave sign with a dashed line below the anchor; it only marks the score, the notes keep their pitch.
class LowOctaveRegion final : public RegionImpl {
public:
    LowOctaveRegion(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                    Tick tick, Tick endTick, NotePitch pitch);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
