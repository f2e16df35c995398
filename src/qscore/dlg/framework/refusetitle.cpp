/*
 * Checks a title against an optional rule and reports a refusal to the user. An unset rule, or one
 * that returns no reason, lets the title pass with false and no message.
 */
#include "qscore/dlg/framework/refusetitle.h"

#include <QLineEdit>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/dlg/framework/focusreturn.h"

namespace qs::dlg {

bool RefuseTitle(platform::IUserInteraction& ui, const TitleRefusal& refusal, QLineEdit* title)
{
    if (!refusal) return false;
    const auto reason = refusal(title->text().toStdString());
    if (!reason) return false;
    ui.MessageBox(LoadProgramString(ProductCaptionStringId), *reason, platform::MessageButtons::Ok,
                  platform::MessageIcon::None);
    ReturnFocusTo(title);
    return true;
}

} // namespace qs::dlg
