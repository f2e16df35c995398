#pragma once

#include <memory>

#include "common/logfont.h"
#include "qscore/base/doubledotted.h"

namespace qs {

class IQSContext;
class ControlFlags;

// What the parts of a page read of the program's settings while they draw,
// read once for the whole page rather than once per sign: the control flags
// are handed out from behind a lock, and the second music font and the line
// widths are made from the settings.
struct PageSettings {
    std::shared_ptr<const ControlFlags> flags;
    int lineGap{0};
    int headWidth{0};
    LogFont secondFont;
    // In page units.
    int stemWidth{0};
    int ledgerWidth{0};
    DoubleDotted doubleDotted{DoubleDotted::No};

    // As the context stands now: a grace note, which halves the context's
    // measures while it draws, reads its own.
    [[nodiscard]] static PageSettings Read(const IQSContext& context);
};

} // namespace qs
