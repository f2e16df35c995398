#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The MIDI Event dialog's record: a controller event's position, value,
// track and controller (listed by number, so its index is the controller).
struct MidiEventArgs {
    std::string beat;
    std::string value;
    ComboBoxData track;
    ComboBoxData event;
};

} // namespace qs::dlg
