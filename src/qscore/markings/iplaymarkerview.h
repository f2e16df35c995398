#pragma once

#include "qscleancore/symbolindex.h"

namespace qs {

// What the page reads of a play marker: the sign it is drawn with, so that
// drawing it does not build against the markings. The marker answers it.
class IPlayMarkerView {
public:
    virtual ~IPlayMarkerView() = default;

    [[nodiscard]] virtual SymbolIndex GetCharCode() const = 0;
};

} // namespace qs
