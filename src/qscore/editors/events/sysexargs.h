#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The System Exclusive dialog's record. The message is the event's data as
// typed, hexadecimal bytes between separators. checksumSkip is how many
// leading bytes the Checksum button leaves out ("SysEx.NumberToSkip").
struct SysExArgs {
    std::string beat;
    std::string message;
    ComboBoxData track;
    int checksumSkip{5};
};

} // namespace qs::dlg
