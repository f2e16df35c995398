#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The Pitch Wheel dialog's record: the message's two data bytes, low part first.
struct PitchWheelArgs {
    std::string beat;
    std::string data1;
    std::string data2;
    ComboBoxData track;
};

} // namespace qs::dlg
