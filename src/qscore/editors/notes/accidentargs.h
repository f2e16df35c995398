#pragma once

#include <string>

#include "qscore/editors/notes/offsetlimit.h"

namespace qs::dlg {

inline constexpr int kAccidentDialogId = 4045;

// The Edit Accidental dialog's record.
struct AccidentArgs {
    double offset{}; // horizontal offset of the accidental, in the active units
    bool showAccidental{};
    std::string units; // the active units' name, shown beside the offset
    // The widest value the field takes either way, in the units shown: what
    // the song file keeps, as the editor works it out.
    double largestOffset{kOffsetLimit};
};

} // namespace qs::dlg
