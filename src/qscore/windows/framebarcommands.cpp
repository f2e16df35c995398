// The main window's bars: the tool bar, the ruler and the status bar around
// the work window, where they go, and the commands that show and hide them.
#include <QEvent>
#include <QTimer>

#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/panes/iconwindow.h"
#include "qscore/panes/panecommands.h"
#include "qscore/panes/playwindow.h"
#include "qscore/panes/rulerwindow.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/windows/barvisibility.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

constexpr int kPaneBarHeight = 28;
// Each bar overlaps the one above by a pixel, so their borders meet as one line.
constexpr int kPaneBarStep = 27;

} // namespace

PaneCommands QSFrameWindow::MakePaneCommands()
{
    return PaneCommands{[this](int id) { PostCommand(id); }};
}

void QSFrameWindow::CreatePanes()
{
    m_iconWindow = new IconWindow(m_context, m_notifier, MakePaneCommands(), m_paneHost);
    m_rulerWindow = new RulerWindow(m_context, m_notifier, m_paneHost);
    m_playWindow = new PlayWindow(m_context, m_notifier, m_paneHost);
    m_statusWindow = new StatusWindow(m_context, m_notifier, MakePaneCommands(), m_paneHost);
    m_statusWindow->GetEdit().SetAcceleratorSwitch([this](int table) { SetAcceleratorTable(table); });
    const auto config = m_context.Services().GetConfig();
    // Visibility is set before LayoutPanes runs, since the layout gives room only to bars that are
    // not hidden.
    m_iconWindow->setVisible(IsBarShown(config.get(), "ToolBar"));
    m_rulerWindow->setVisible(IsBarShown(config.get(), "Ruler"));
    m_playWindow->setVisible(IsBarShown(config.get(), "Player"));
    // From here on the host's resizes reach LayoutPanes through eventFilter. The direct call below
    // places the panes the first time, without waiting for a resize.
    m_paneHost->installEventFilter(this);
    LayoutPanes();
}

void QSFrameWindow::AddBarCommands()
{
    // The check mark reads the bar itself, not the configuration. It asks isHidden because
    // isVisible would also be false while a parent window is not shown.
    m_commands.Add(521, {"&Ruler",
                         "",
                         [this] { ToggleRuler(); },
                         {},
                         false,
                         [this] { return m_rulerWindow && !m_rulerWindow->isHidden(); }});
    m_commands.Add(522, {"Tool &Bar",
                         "",
                         [this] { ToggleToolBar(); },
                         {},
                         false,
                         [this] { return m_iconWindow && !m_iconWindow->isHidden(); }});
}

// Works out the places from the sizes alone and touches no widget. A hidden bar takes no height
// and keeps a null rectangle. At 800 by 600 with tool bar and ruler shown, the tool bar starts at
// y 0, the ruler at 27 and the work window at 54, which leaves it 546 less the status bar's
// height.
QSFrameWindow::PanePlaces QSFrameWindow::PlacePanes(int width, int height, bool toolBarShown, bool playerShown,
                                                    bool rulerShown)
{
    PanePlaces places;
    int y = 0;
    if (toolBarShown) {
        // One pixel more on each side puts the bar's left and right edges just outside the host: a
        // width of 800 gives columns -1 to 800.
        places.toolBar = QRect(-1, y, width + 2, kPaneBarHeight);
        y += kPaneBarStep;
    }
    if (playerShown) {
        places.player = QRect(-1, y, width + 2, PlayWindow::kHeight);
        y += kPaneBarStep;
    }
    if (rulerShown) {
        places.ruler = QRect(-1, y, width + 2, kPaneBarHeight);
        y += kPaneBarStep;
    }
    places.work = QRect(0, y, width, height - y - StatusWindow::kHeight);
    places.status = QRect(-1, height - StatusWindow::kHeight, width + 2, StatusWindow::kHeight);
    return places;
}

void QSFrameWindow::LayoutPanes()
{
    // CreatePanes makes all the bars before it first calls this, so once the tool bar exists the
    // others are taken to exist too.
    if (!m_iconWindow) return;
    const auto places = PlacePanes(m_paneHost->width(), m_paneHost->height(), !m_iconWindow->isHidden(),
                                   !m_playWindow->isHidden(), !m_rulerWindow->isHidden());
    // A hidden bar's place is a null rectangle; skipping it keeps the geometry the bar had.
    if (!m_iconWindow->isHidden()) m_iconWindow->setGeometry(places.toolBar);
    if (!m_playWindow->isHidden()) m_playWindow->setGeometry(places.player);
    if (!m_rulerWindow->isHidden()) m_rulerWindow->setGeometry(places.ruler);
    m_workWindow->setGeometry(places.work);
    m_statusWindow->setGeometry(places.status);
}

bool QSFrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed: the event still goes on to the base class, whose answer is
    // returned.
    if (watched == m_paneHost && event->type() == QEvent::Resize) LayoutPanes();
    return QMainWindow::eventFilter(watched, event);
}

void QSFrameWindow::TogglePane(QWidget& pane, const char* key)
{
    // This is the state before the toggle, so its opposite is both what the bar becomes and what
    // is stored.
    const bool shown = !pane.isHidden();
    pane.setVisible(!shown);
    // Neighbouring panes share a pixel row, and raising the returning bar puts its border on top
    // there.
    if (!shown) pane.raise();
    if (const auto config = m_context.Services().GetConfig()) config->SetBool(key, !shown);
    // Toggling a bar does not resize the host, so the event filter would not lay out the panes. It
    // comes after setVisible because the layout reads which bars are hidden.
    LayoutPanes();
}

// Only hiding the bar stops the player; showing it requests no stop.
void QSFrameWindow::TogglePlayer()
{
    // The player stops before its bar goes.
    if (!m_playWindow->isHidden() && m_playModel) m_playModel->RequestStop();
    TogglePane(*m_playWindow, "Layout.Player.Visible");
}

void QSFrameWindow::ShowSongOnPlayer()
{
    // Without a play model there is nothing to stop, but the bar is still brought up to date.
    if (m_playModel) m_playModel->RequestStop();
    // Also while the bar is hidden: shown later, it would stop at the old end.
    m_playWindow->UpdateFromCurrentSong();
}

void QSFrameWindow::ToggleRuler() { TogglePane(*m_rulerWindow, "Layout.Ruler.Visible"); }

void QSFrameWindow::ToggleToolBar() { TogglePane(*m_iconWindow, "Layout.ToolBar.Visible"); }

} // namespace qs
