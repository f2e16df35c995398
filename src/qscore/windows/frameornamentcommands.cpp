#include "qscore/panes/ornamentpalette.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace qs {

void QSFrameWindow::AddOrnamentCommands()
{
    // Steps through the ornaments whether or not their palette is shown.
    m_commands.Add(OrnamentPalette::kNextOrnamentCommand,
                   {"", "", [this] {
                        if (auto* ornaments = qobject_cast<OrnamentPalette*>(m_workWindow->FindPalette("Ornaments")))
                            ornaments->NextOrnament();
                    }});
}

} // namespace qs
