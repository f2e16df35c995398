#pragma once

#include <optional>

#include "common/musictypes.h"

namespace qs {

// What the page reads of a region beyond what every score object answers:
// where it ends and the number it shows, so that drawing regions does not
// build against the markings. Every region answers it.
class IRegionView {
public:
    virtual ~IRegionView() = default;

    [[nodiscard]] virtual Tick GetRegionEndTick() const = 0;
    // The bars of a multi-bar rest or the number of a repeat ending; empty
    // for a region that shows no number.
    [[nodiscard]] virtual std::optional<int> GetShownNumber() const = 0;
};

} // namespace qs
