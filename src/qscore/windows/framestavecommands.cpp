// The main window's stave and track commands: the Edit Stave, Stave Titles
// and Edit Track dialogs.
#include <memory>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/editors/staves/trackeditor.h"
#include "qscore/layout/stave.h"
#include "qscore/song/track.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {

bool QSFrameWindow::EditStave(Stave& stave)
{
    return dlg::EditStave({m_interaction, &m_context, &m_notifier},
                          std::static_pointer_cast<Stave>(stave.shared_from_this()));
}

bool QSFrameWindow::EditStaveTitles(Stave& stave)
{
    return dlg::EditStaveTitles({m_interaction, &m_context, &m_notifier},
                                std::static_pointer_cast<Stave>(stave.shared_from_this()));
}

bool QSFrameWindow::EditTrack(Track& track)
{
    return dlg::EditTrack({m_interaction, &m_context, &m_notifier}, track.shared_from_this());
}

} // namespace qs
