#pragma once

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kKeySigDialogId = 5000;

// What the Edit Key Signature dialog edits: the key by its label, the stave
// by name and the offset of the signature's play start in ticks.
struct KeySigArgs {
    ComboBoxData keySig;
    ComboBoxData stave;
    int playStartOffset{0};
};

} // namespace qs::dlg
