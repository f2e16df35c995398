/*
 * Builds the About box's record from the running version and the configured pages, deriving the
 * link text from the home page's address.
 */
#include "qscore/editors/settings/abouteditor.h"

#include "qscore/context/iconfig.h"
#include "qscore/context/version.h"

namespace qs::dlg {

AboutArgs FillAboutArgs(const IConfig& config)
{
    AboutArgs args;
    args.versionText = "Version " + RunningVersion.ToString();
    args.homePage = config.GetString("About.HomePage", kDefaultHomePage);
    args.privacyPage = config.GetString("About.PrivacyPage", kDefaultPrivacyPage);
    args.hostText = HostOfAddress(args.homePage);
    args.noticeText = "\u00a9 The Quillstave developers";
    return args;
}

std::string HostOfAddress(const std::string& address)
{
    const auto start = address.find("//");
    if (start == std::string::npos) return address;
    const auto host = address.substr(start + 2);
    // A port stays in the host. With no path, query or fragment, find_first_of gives npos and the
    // whole rest is kept.
    return host.substr(0, host.find_first_of("/?#"));
}

} // namespace qs::dlg
