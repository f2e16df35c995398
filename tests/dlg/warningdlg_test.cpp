// The warning dialog that asks a question the user may switch off.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "qscore/dlg/warning/warningdlg.h"
#include "qscore/editors/warning/warningargs.h"

namespace qs {
namespace {

// Both dialogs share one record that outlives them, so what each left behind can be read after it
// closes.
TEST(WarningDlg, ShowsTheRecordAndWritesTheBoxBackOnlyOnOk)
{
    dlg::WarningArgs args{"Notes have different pitches. Tie anyway?", false, ""};
    {
        // This dialog is destroyed at the end of the inner block, before the record is read:
        // neither reject() nor the destructor may store the ticked box.
        dlg::WarningDlg dialog(nullptr, args);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Quillstave Vododava") << "an empty caption keeps the dialog's";
        EXPECT_EQ(dialog.TextLabel()->text().toStdString(), args.text);
        EXPECT_EQ(dialog.DontShowAgainBox()->text().toStdString(), "Don't show me this message again");
        dialog.DontShowAgainBox()->setChecked(true);
        dialog.reject();
    }
    EXPECT_FALSE(args.dontShowAgain);
    // The box is still off in the record here, so a true at the end can only come from accept().
    args.caption = "Quillstave Vododava - Song.qsw";
    dlg::WarningDlg dialog(nullptr, args);
    EXPECT_EQ(dialog.windowTitle().toStdString(), args.caption);
    dialog.DontShowAgainBox()->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(args.dontShowAgain);
}

} // namespace
} // namespace qs
