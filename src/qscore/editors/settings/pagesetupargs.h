#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kPageSetupDialogId = 114;

// The song's paper as Page Setup shows it: the paper's name ("Custom" for a
// size no standard paper has), its orientation, and its size and margins in
// the user's units, as texts so that a length is kept to the page unit
// whatever the two decimals shown can say.
struct PageSetupArgs {
    ComboBoxData paper;
    // 0 portrait, 1 landscape (the paper wider than high).
    int orientation{0};
    std::string width;
    std::string height;
    std::string left;
    std::string top;
    std::string right;
    std::string bottom;
    // Page units in one unit shown, and the unit's name.
    double unitFactor{1.0};
    std::string units;
};

} // namespace qs::dlg
