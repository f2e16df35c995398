#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kAboutDialogId = 4009;

// What the About box shows: the line beside the product name, the home
// page's host as a link with a line beside it, the privacy policy's link and
// the makers' notice, a second link to the home page. A link whose address
// is no web page is not shown.
struct AboutArgs {
    std::string versionText;
    std::string infoText;
    std::string homePage;
    std::string privacyPage;
    std::string hostText;
    std::string noticeText;
};

} // namespace qs::dlg
