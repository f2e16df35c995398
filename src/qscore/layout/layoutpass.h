#pragma once

#include <memory>

#include "qscore/layout/layoutsettings.h"

namespace qs {

class ISong;
class Layout;

// One pass of laying out lines: the song laid out (held for the pass), the
// layout the lines go into and the settings read when the pass started.
struct LayoutPass {
    std::shared_ptr<const ISong> song;
    Layout& layout;
    LayoutSettings settings;
};

} // namespace qs
