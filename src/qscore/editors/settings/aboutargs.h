#pragma once

#include <string>

namespace qs::dlg {

inline constexpr int kAboutDialogId = 4009;

// What the About box shows: the line beside the product name, the line
// beside the home page's link, and the addresses its links open (a link
// without an address is not shown).
struct AboutArgs {
    std::string versionText;
    std::string infoText;
    std::string homePage;
    std::string privacyPage;
};

} // namespace qs::dlg
