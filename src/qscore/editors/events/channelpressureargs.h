#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

// The Channel Pressure dialog's record.
struct ChannelPressureArgs {
    std::string beat;
    std::string pressure;
    ComboBoxData track;
};

} // namespace qs::dlg
