// The page window: what the main window's marker and page keys do on it.
#include <QScrollBar>

#include "qscore/base/scorecoord.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/page/pagewindow.h"

namespace qs {

void PageWindow::MarkerUp() { MoveMarkerVertically(-1); }

void PageWindow::MarkerDown() { MoveMarkerVertically(1); }

void PageWindow::MoveMarkerVertically(int direction)
{
    // A marker at the origin was never placed: there is nothing to move.
    if (m_markerPoint == geom::Point<int>{0, 0}) return;
    if (auto* layout = LayoutOf(m_context)) layout->SetCurrentRulerFromTick(m_state.marker.tick);
    const int halfGap = m_context.PageGeometry().GetLineGap() / 2;
    MoveMarker({m_markerPoint.x, m_markerPoint.y + direction * halfGap});
    NotifyCursorLocation(m_state.marker);
}

void PageWindow::ClickAtMarker()
{
    const auto tool = m_context.Ports().GetCurrentTool();
    if (!tool) return;
    if (m_markerPoint == geom::Point<int>{0, 0}) return;
    const geom::Point<int> at = m_markerPoint;
    AsOneEdit([&] {
        WithClientDc([&](platform::Dc& dc) {
            // The pointer comes to the marker before it presses there, so the
            // object is placed on the marker's stave even if the mouse never
            // crossed the page since it was chosen.
            tool->MouseMove(dc, at, 0);
            tool->LButtonDown(dc, at, 0);
            // The press is let go where it was made: the pointer, connector
            // and zoom tools would take it alone as the start of a drag or a
            // band that no release ends. Tools that act on the press ignore it.
            tool->LButtonUp(dc, at, 0);
        });
    });
}

void PageWindow::ScrollPage(int direction)
{
    verticalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderPageStepSub
                                                     : QAbstractSlider::SliderPageStepAdd);
    Invalidate(false);
}

} // namespace qs
