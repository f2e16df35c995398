#pragma once

#include <string>

#include "qscore/context/iconfig.h"

namespace qs {

// Whether a bar of the main window (tool bar, ruler, player bar) starts
// shown: as its toggle last left it ("Layout.<bar>.Visible"), else as the
// older setting "Layout.<bar>" says, else shown.
[[nodiscard]] inline bool IsBarShown(const IConfig* config, const std::string& bar)
{
    if (config == nullptr) return true;
    if (const auto toggled = config->GetTriBool("Layout." + bar + ".Visible", std::nullopt)) return *toggled;
    return config->GetInt("Layout." + bar, 1) != 0;
}

} // namespace qs
