#pragma once

#include <string>
#include <vector>

#include "qscore/base/doubledotted.h"

namespace qs {

class NoteValueNames;

// What applying a note dialog's texts reads beyond the dialog's record, handed
// in by the editor that runs the dialog: whether double-dotted values may be
// written, the names the length and patch boxes offer, and how many page units
// one of the user's units is.
struct NoteEditTerms {
    DoubleDotted doubleDotted{DoubleDotted::No};
    const NoteValueNames* noteNames{nullptr};
    std::vector<std::string> patches;
    double activeUnitsToQsUnits{1.0};
};

} // namespace qs
