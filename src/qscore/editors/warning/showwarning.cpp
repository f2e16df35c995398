/*
 * Asks the user to confirm a warning that can be switched off. ShowWarning consults isEnabled
 * first, then RunWarningDlg hands the dialog a record and reads the tick back from it.
 */
#include "qscore/editors/warning/showwarning.h"

#include "platform/iuserinteraction.h"
#include "qscore/editors/warning/warningargs.h"

namespace qs::dlg {

std::pair<bool, bool> RunWarningDlg(platform::IUserInteraction& interaction, const std::string& caption,
                                    const std::string& text)
{
    WarningArgs args{text, false, caption};
    // The tick is dropped unless the answer is OK, so a cancelled dialog never switches the
    // warning off.
    if (interaction.RunDialog(kWarningDialogId, &args) != platform::Answer::Ok) return {false, false};
    return {true, args.dontShowAgain};
}

bool ShowWarning(platform::IUserInteraction& interaction, const std::string& caption, const std::string& text,
                 const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled)
{
    if (isEnabled && !isEnabled()) return true;
    const auto [ok, dontShowAgain] = RunWarningDlg(interaction, caption, text);
    if (!ok) return false;
    if (dontShowAgain && setEnabled) setEnabled(false);
    return true;
}

} // namespace qs::dlg
