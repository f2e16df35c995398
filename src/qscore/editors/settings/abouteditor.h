#pragma once

#include "qscore/editors/settings/aboutargs.h"

namespace qs {
class IConfig;
} // namespace qs

namespace qs::dlg {

// The About box's version line and the program's web pages as the settings
// "About.HomePage" and "About.PrivacyPage" name them; the other line is the caller's.
[[nodiscard]] AboutArgs FillAboutArgs(const IConfig& config);

} // namespace qs::dlg
