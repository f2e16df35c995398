/*
 * Zooms the page by a click or a rubber band. A press records the anchor, moves with the button
 * down stretch the band from it, and the release zooms one step or to the band. m_bandDrawn tells
 * whether a band is on the page now, and so whether it must be erased.
 */
#include "qscore/tools/zoomintool.h"

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qswindows/drawprimitives.h"

namespace qs {

int ZoomInTool::GetToolType() const { return static_cast<int>(MusicToolType::ZoomIn); }

bool ZoomInTool::LButtonDown(platform::Dc& /*dc*/, geom::Point<int> point, unsigned /*keys*/)
{
    m_downPos = point;
    m_cursorPos.dragPt = point;
    m_buttonDown = true;
    return true;
}

bool ZoomInTool::MouseMove(platform::Dc& dc, geom::Point<int> point, unsigned /*keys*/)
{
    if (!m_buttonDown) return true;
    // The old band has to go before dragPt changes, because DrawBand takes its corner from there;
    // in the other order the old outline would stay on the page.
    if (m_bandDrawn) DrawBand(dc);
    m_cursorPos.dragPt = point;
    DrawBand(dc);
    m_bandDrawn = true;
    return true;
}

bool ZoomInTool::LButtonUpAt(platform::Dc& dc, geom::Point<int> point, unsigned keys)
{
    return LButtonUp(dc, point, keys);
}

bool ZoomInTool::LButtonUp(platform::Dc& dc, geom::Point<int> /*point*/, unsigned /*keys*/)
{
    // Any release without a band is a click, so the release that ends a
    // double click zooms a second step.
    auto* page = Context() ? Context()->Ports().GetPageWindow() : nullptr;
    if (!m_bandDrawn) {
        m_buttonDown = false;
        if (page) page->ZoomIn();
        return true;
    }
    // This erases the band at the last move's point; the release point is ignored, as it may
    // differ from where the band was drawn.
    DrawBand(dc);
    m_buttonDown = false;
    m_bandDrawn = false;
    const geom::Point<int> to = m_cursorPos.dragPt;
    // A band without width or height encloses nothing: from (10, 10) to (50, 10) it is erased and
    // the zoom stays as it is.
    if (page && to.x != m_downPos.x && to.y != m_downPos.y) {
        page->ZoomWindow({m_downPos.x, m_downPos.y, to.x, to.y});
        page->Invalidate(false);
    }
    return true;
}

bool ZoomInTool::RButtonDown(platform::Dc& dc, geom::Point<int> /*point*/, unsigned /*keys*/)
{
    // With the button flag cleared as well, further moves draw no band until the next left press.
    if (m_bandDrawn) DrawBand(dc);
    m_buttonDown = false;
    m_bandDrawn = false;
    return true;
}

void ZoomInTool::DrawBand(platform::Dc& dc) const
{
    if (!Context()) return;
    win::DrawXorDottedRect(dc, {m_downPos.x, m_downPos.y, m_cursorPos.dragPt.x, m_cursorPos.dragPt.y},
                           Context()->ViewSettings().GetHighlightColour());
}

} // namespace qs
