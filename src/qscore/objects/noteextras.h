#pragma once

#include <vector>

#include "qscore/objects/aftertouch.h"

namespace qs {

// What few notes carry: after-touch messages that play with the note and a
// horizontal offset of its accidental. A big song holds a great many notes,
// so these live beside the note only once one is set.
struct NoteExtras {
    std::vector<AfterTouch> afterTouch;
    // In page units.
    int accidentalOffset{0};

    friend bool operator==(const NoteExtras&, const NoteExtras&) = default;
};

} // namespace qs
