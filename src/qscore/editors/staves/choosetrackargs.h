#pragma once

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kChooseTrackDialogId = 4006;

// Select Track: the song's track names in their order, one of them chosen.
struct ChooseTrackArgs {
    ComboBoxData tracks;
};

} // namespace qs::dlg
