#include "qscore/editors/settings/abouteditor.h"

#include "qscore/context/iconfig.h"
#include "qscore/context/version.h"

namespace qs::dlg {

AboutArgs FillAboutArgs(const IConfig& config)
{
    AboutArgs args;
    args.versionText = "Version " + RunningVersion.ToString();
    args.homePage = config.GetString("About.HomePage", "");
    args.privacyPage = config.GetString("About.PrivacyPage", "");
    return args;
}

} // namespace qs::dlg
