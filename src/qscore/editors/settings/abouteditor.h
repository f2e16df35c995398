#pragma once

#include <string>

#include "qscore/editors/settings/aboutargs.h"

namespace qs {
class IConfig;
} // namespace qs

namespace qs::dlg {

// The program's own pages until the settings "About.HomePage" and
// "About.PrivacyPage" name others.
inline constexpr const char* kDefaultHomePage = "https://quillstave.example.org/";
inline constexpr const char* kDefaultPrivacyPage = "https://quillstave.example.org/privacy.html";

// The About box's version line, the program's web pages as the settings name
// them and the texts of their links; the line beside the host is the caller's.
[[nodiscard]] AboutArgs FillAboutArgs(const IConfig& config);

// The host of a web address ("quillstave.example.org"): what stands between
// "//" and the path; the whole text when it has no "//".
[[nodiscard]] std::string HostOfAddress(const std::string& address);

} // namespace qs::dlg
