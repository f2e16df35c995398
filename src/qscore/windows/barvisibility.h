#pragma once

#include <string>

#include "qscore/context/iconfig.h"

namespace qs {

// Whether a bar of the main window (tool bar, ruler, player bar) starts
// shown. Only the start-up setting "Layout.<bar>" decides: the
// "Layout.<bar>.Visible" keys the View toggles write are never read back, so
// each run opens with the bars the settings ask for.
[[nodiscard]] inline bool IsBarShown(const IConfig* config, const std::string& bar)
{
    if (config == nullptr) return true;
    return config->GetInt("Layout." + bar, 1) != 0;
}

} // namespace qs
