/*
 * Each query asks the edit settings, the view settings or the dialog memory at the moment of the
 * call, and nothing is cached in between.
 */
#include "qscore/context/livescoresettings.h"

#include "qscore/context/displayini.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iviewsettings.h"

namespace qs {

bool LiveScoreSettings::IsBulkEdit() const { return m_edit.GetEditMode() == EditMode::Selected; }

int LiveScoreSettings::DefaultBeamExtension() const
{
    // The pointer may be null, so each call fetches and tests it again; the constant serves while
    // there are no display settings.
    const DisplayIni* display = m_view.GetDisplayIni();
    return display != nullptr ? display->defaultBeamExtension : kDefaultBeamExtension;
}

Tick LiveScoreSettings::MinimumRegionSpan() const
{
    const DisplayIni* display = m_view.GetDisplayIni();
    return display != nullptr ? display->minimumRegionSpan : kDefaultMinimumRegionSpan;
}

LogFont LiveScoreSettings::DefaultFont() const
{
    return m_dialogs != nullptr ? m_dialogs->GetDefaultFont() : LogFont{};
}

} // namespace qs
