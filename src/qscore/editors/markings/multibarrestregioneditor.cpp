/*
 * Changes the number of bars that a multi-bar rest shows. Edit checks the object, starts a
 * session, fills the record from the rest and runs the dialog, then stores the converted number in
 * the session's step. A failed check or a cancelled dialog returns false before the number is set.
 * The reminder about printing and the refresh come only after the change is stored.
 */
#include "qscore/editors/markings/multibarrestregioneditor.h"

#include <fmt/format.h>

#include "qscore/base/classnumbers.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/inumberedregionedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditMultiBarRestCaption = "Multi-bar Rest";

} // namespace

MultiBarRestArgs FillMultiBarRestArgs(const INumberedRegionEdit& rest) { return {rest.GetNumberToShow()}; }

std::expected<int, std::string> ConvertMultiBarRestArgs(const MultiBarRestArgs& args)
{
    // Both ends are allowed: 0 and 32767 pass, while -1 and 32768 give the message instead of a
    // number.
    if (args.numberToShow < 0 || args.numberToShow > kHighestRestBars) {
        return std::unexpected(fmt::format("The number to show must be from 0 to {}.", kHighestRestBars));
    }
    return args.numberToShow;
}

bool MultiBarRestRegionEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    if (!object) return false;
    const IMusicObjectEdit& edit = EditOf(*object);
    auto* rest = KindEditOf<INumberedRegionEdit>(*object);
    // The interface alone does not prove a multi-bar rest, since repeat endings are edited through
    // INumberedRegionEdit too; the class number tells them apart.
    if (rest == nullptr || edit.ObjectView().GetClassNumber() != classnumber::kMultiBarRestRegion) return false;
    const auto session = EditSession::Start(m_editors, edit.ObjectView());
    if (!session) return false;
    MultiBarRestArgs args = FillMultiBarRestArgs(*rest);
    const auto number = RunEditorDialog(*m_editors.ui, kMultiBarRestDialogId, args, ConvertMultiBarRestArgs);
    if (!number) return false;
    session->Apply(kEditMultiBarRestCaption, [&] { rest->SetNumberToShow(*number); });
    WarnOfPrinting();
    AnnounceRefresh(m_editors, edit.Persistable());
    return true;
}

// Through the main window, which asks under its own title and lets the user
// switch the reminder off; its answer changes nothing here.
void MultiBarRestRegionEditor::WarnOfPrinting() const
{
    auto* frame = m_editors.context->Ports().GetFrameWindow();
    // Both callbacks below capture their own copy of this pointer, so they do not refer to a local
    // variable of this method.
    const auto config = m_editors.context->Services().GetConfig();
    // Without a main window or settings the reminder is skipped. The number is already stored by
    // then, so Edit still returns true.
    if (frame == nullptr || !config) return;
    (void)frame->Warning(
        kPrintOnSingleStaveWarning, IQSBaseWindow::CanDisableWarning::Yes,
        [config] { return config->GetBool(kPrintOnSingleStaveKey, true); },
        [config](bool enabled) { config->SetBool(kPrintOnSingleStaveKey, enabled); });
}

} // namespace qs::dlg
