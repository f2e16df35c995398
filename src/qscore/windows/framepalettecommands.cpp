#include <QTimer>

#include "qscleancore/inotifier.h"
#include "qscore/panes/palette.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {

void QSFrameWindow::SetCurrentPalette(Palette* palette)
{
    if (palette == m_currentPalette) return;
    m_currentPalette = palette;
    m_notifier.Notify("QSBaseWnd.CurrentPalette", palette != nullptr ? palette->GetTitle() : std::string());
}

Palette* QSFrameWindow::GetCurrentPalette() const { return m_currentPalette; }

void QSFrameWindow::PostCommand(int id)
{
    // After the click that asked for it has finished, as a posted message
    // would; the window as the timer's context drops it if the window goes.
    QTimer::singleShot(0, this, [this, id] { DispatchCommand(id); });
}

bool QSFrameWindow::IsCommandEnabled(int id) const { return m_commands.IsEnabled(id); }

} // namespace qs
