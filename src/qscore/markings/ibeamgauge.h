#pragma once

#include <expected>
#include <utility>

#include "common/error.h"
#include "common/musictypes.h"

namespace qs {

// Where a beam lies on the page shown, as a drag of its ends asks while it
// moves them: render measures it, the beam keeps only its end pitches.
class IBeamGauge {
public:
    virtual ~IBeamGauge() = default;
    // The beam's height at the tick, within its ends, at its present pitches.
    [[nodiscard]] virtual std::expected<int, Error> YAt(Tick tick) const = 0;
    // Which ends of the beam lie near the tick: (left, right).
    [[nodiscard]] virtual std::pair<bool, bool> EndsNear(Tick tick) const = 0;
};

} // namespace qs
