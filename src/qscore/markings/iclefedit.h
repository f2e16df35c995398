#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class Stave;

// What the clef's dialog and gestures read and change: the scale the clef is
// drawn at and where it may be dropped, so that they compile without the
// markings. The clef answers it.
class IClefEdit {
public:
    virtual ~IClefEdit() = default;

    [[nodiscard]] virtual int GetScalePercent() const = 0;
    // Kept within the limits of base/clefscale.h; an undo copy and a notice.
    virtual void SetScalePercent(int scalePercent) = 0;
    // Whether the clef may be dropped at the tick on the stave: the stave's
    // clef at tick 0 stays there, since pitch conversion needs one.
    [[nodiscard]] virtual bool MayMoveTo(Tick tick, const std::shared_ptr<Stave>& stave) const = 0;
};

} // namespace qs
