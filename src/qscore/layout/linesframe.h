#pragma once

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/layoutsettings.h"

namespace qs {

class Stave;

// What a page's lines were laid out within: while it stands, a line kept from
// the last pass sits exactly where a new pass would put it, so the lines below
// a change may be laid out again on their own.
struct LinesFrame {
    LayoutSettings settings;
    OutputDeviceType device{OutputDeviceType::Screen};
    int page{0};
    Tick start{0};
    int titleWidth{0};
    int lineHeight{0};
    const Stave* firstStave{nullptr};
    const Stave* lastStave{nullptr};
    const Stave* singleShownStave{nullptr};
    friend bool operator==(const LinesFrame&, const LinesFrame&) = default;
};

} // namespace qs
