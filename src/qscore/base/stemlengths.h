#pragma once

#include <optional>

#include "qscleancore/symbolindex.h"
#include "qscore/base/notetype.h"

namespace qs {

// How long a note's stem is and which tail it carries, by note value and
// stem direction. Note layout, note drawing and beams all read this one table
// so a stem drawn on the page ends where the layout said it would.
class StemLengths {
public:
    // Signed length from the head centre, positive for a stem going up, for
    // line gap g; 0 for semibreves and breves. An invalid value counts as the
    // shortest note.
    [[nodiscard]] static int Length(NoteType type, bool up, int lineGap);
    // The tail sign for the direction; empty for crotchets and longer.
    [[nodiscard]] static std::optional<SymbolIndex> TailSign(NoteType type, bool up);
    // Whether the value is drawn with a stem at all.
    [[nodiscard]] static bool HasStem(NoteType type);
    // 4 for a hemidemisemiquaver down to 1 for a quaver, else 0.
    [[nodiscard]] static int TailCount(NoteType type);
};

} // namespace qs
