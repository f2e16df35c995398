#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The Custom Space dialog's record: the width factor, whether it is relative
// to the global width, how far it reaches (0 to the end of the bar, 1 of the
// line, 2 of the score), where it starts and on which stave ("[all]": every one).
struct ScaleRegionArgs {
    int factor{};
    bool isRelative{};
    int appliesTo{};
    std::string bar;
    ComboBoxData stave;
};

inline constexpr int kScaleRegionDialogId = 4005;

} // namespace qs::dlg
