#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/regionimpl.h"

namespace qs {

// Pedal down: the pedal sign and a line below the stave that ends in an upward hook.
class PedalRegion final : public RegionImpl {
public:
    PedalRegion(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                Tick tick, Tick endTick, NotePitch pitch);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
};

} // namespace qs
