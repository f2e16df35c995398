#pragma once

#include "qscleancore/symbolindex.h"
#include "qscore/markings/playmarkerkind.h"

namespace qs {

// What is read of a play marker: which of the four it is and the sign it is
// drawn with, so that drawing or offering it does not build against the
// markings. The marker answers it.
class IPlayMarkerView {
public:
    virtual ~IPlayMarkerView() = default;

    [[nodiscard]] virtual SymbolIndex GetCharCode() const = 0;
    [[nodiscard]] virtual PlayMarkerKind GetMarkerKind() const = 0;
};

} // namespace qs
