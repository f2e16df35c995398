/*
 * Holds what the editing commands share: the scope that marks a bulk edit, the page rebuild, and
 * the checks for playing and double-dotted lengths.
 */
#include "qscore/editors/edit/selectededit.h"

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/displayini.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"

namespace qs::dlg {

// The earlier mode is not saved, so scopes must not be nested: an inner one would leave the outer
// one in Null.
SelectedEdit::SelectedEdit(IQSContext& context, bool redraw) : m_context(context), m_redraw(redraw)
{
    m_context.EditSettings().SetEditMode(EditMode::Selected);
}

SelectedEdit::~SelectedEdit()
{
    // The mode goes back before the rebuild is announced, so listeners see Null.
    m_context.EditSettings().SetEditMode(EditMode::Null);
    if (m_redraw) RedrawWholePage(m_context);
}

void RedrawWholePage(IQSContext& context)
{
    // Without a notifier nothing is announced.
    if (INotifier* notifier = context.Services().GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

DoubleDotted DoubleDottedAllowed(const IQSContext& context)
{
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    // Missing settings, or any value but 1, mean No.
    return display != nullptr && display->allowDoubleDottedNotes == 1 ? DoubleDotted::Yes : DoubleDotted::No;
}

bool IsPlaying(const IQSContext& context) { return context.Services().GetPlayerStatus() == PlayerStatus::Playing; }

} // namespace qs::dlg
