#pragma once

#include <functional>
#include <string>

#include "qscore/context/iqsbasewindow.h"

namespace qs {

// Asks the main window to warn or ask; true means go on. Every tool keeps its own copy.
using WarningFunction =
    std::function<bool(const std::string& text, IQSBaseWindow::CanDisableWarning canDisable,
                       const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled)>;

} // namespace qs
