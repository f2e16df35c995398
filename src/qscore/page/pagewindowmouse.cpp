// The page window: mouse, wheel and zoom.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <gsl/gsl>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/scorecoord.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/page/pageunits.h"
#include "qscore/page/pagewindow.h"

namespace qs {
namespace {

// Passes mouse events on to the current tool in page coordinates, scrolls with the wheel and
// changes the zoom. Button and move events go through AtMousePoint, which makes each one an edit,
// lifts the play tracker and converts the point. m_leftButtonHeld ties press, move and release
// together, so a drag whose release was lost still ends at the next move. ZoomIn and CmZoomOut
// work out a rectangle for ZoomWindow, while the fit commands set the scale themselves; both ways
// update the scroll bars before they scroll.
constexpr int kWheelNotch = 120;

Qt::CursorShape CursorShapeOf(ToolCursor cursor)
{
    switch (cursor) {
    case ToolCursor::Arrow:
        return Qt::ArrowCursor;
    case ToolCursor::Zoom:
        return Qt::PointingHandCursor;
    case ToolCursor::Lyric:
    case ToolCursor::Text:
        return Qt::IBeamCursor;
    default:
        return Qt::CrossCursor;
    }
}

} // namespace

// On a release Qt has already taken the button out of the set, so a tool gets LButtonUp without
// the left button's bit.
unsigned PageWindow::KeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    unsigned keys = 0;
    if (buttons & Qt::LeftButton) keys |= 0x1;
    if (buttons & Qt::RightButton) keys |= 0x2;
    if (modifiers & Qt::ShiftModifier) keys |= IMusicTool::kShift;
    if (modifiers & Qt::ControlModifier) keys |= IMusicTool::kControl;
    return keys;
}

void PageWindow::MouseButton(QMouseEvent* event, bool doubleClick)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool right = event->button() == Qt::RightButton;
    if (event->button() != Qt::LeftButton && !right) return;
    // A right button up reaches no tool.
    if (right && !press) return;
    // Only the press is switched off: a right double click still reaches the tool.
    if (right && !doubleClick && !RightButtonSetsPointer()) return;
    if (event->button() == Qt::LeftButton && press && !doubleClick) setFocus(Qt::MouseFocusReason);
    AtMousePoint(*event, [&](platform::Dc& dc, geom::Point<int> logical, unsigned keys) {
        const auto tool = m_context.Ports().GetCurrentTool();
        if (!tool) return;
        if (right) {
            if (doubleClick) {
                tool->RButtonDblClk(dc, logical, keys);
            } else {
                tool->RButtonDown(dc, logical, keys);
            }
        } else if (doubleClick) {
            // m_leftButtonHeld is not set here, so moving with the button still down after a
            // double click does not count as a held move; the release still reaches the tool.
            tool->LButtonDblClk(dc, logical, keys);
        } else if (press) {
            m_leftButtonHeld = true;
            tool->LButtonDown(dc, logical, keys);
        } else {
            m_leftButtonHeld = false;
            tool->LButtonUp(dc, logical, keys);
        }
    });
    RepaintDrawnWhileHeld();
    // This waits until the edit is closed: the tool that was current when the button went down has
    // to get the press first.
    if (right && press && !doubleClick) m_context.Ports().SetCurrentTool(IMusicTool::kPointer);
}

// The nesting order matters: WithTrackerLifted lifts nothing once m_clientDc is set, so it goes
// outside WithClientDc. If the point cannot be converted, handle is not called; a release lost
// that way leaves m_leftButtonHeld set, and the next move without the button ends the drag.
void PageWindow::AtMousePoint(const QMouseEvent& event,
                              const std::function<void(platform::Dc&, geom::Point<int>, unsigned)>& handle)
{
    const unsigned keys = KeyFlags(event.modifiers(), event.buttons());
    const QPoint at = event.position().toPoint();
    AsOneEdit([&] {
        WithTrackerLifted([&] {
            WithClientDc([&](platform::Dc& dc) {
                const auto logical = dc.DPtoLP({at.x(), at.y()});
                if (!logical) {
                    QS_LOG(error) << "converting (" << at.x() << ", " << at.y() << ") in DPtoLP";
                    return;
                }
                handle(dc, *logical, keys);
            });
        });
    });
}

// With no control flags to ask, the right button does set the pointer.
bool PageWindow::RightButtonSetsPointer() const
{
    const auto flags = m_context.Services().GetControlFlags();
    return !flags || flags->rightButtonSetPointer;
}

void PageWindow::mousePressEvent(QMouseEvent* event) { MouseButton(event, false); }

void PageWindow::mouseReleaseEvent(QMouseEvent* event) { MouseButton(event, false); }

void PageWindow::mouseDoubleClickEvent(QMouseEvent* event) { MouseButton(event, true); }

void PageWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_context.ViewSettings().GetIsRedrawing()) return;
    const auto tool = m_context.Ports().GetCurrentTool();
    if (tool) viewport()->setCursor(CursorShapeOf(tool->GetCursor()));
    // True for this one event at most, and only after a press that went to a tool; the finally
    // clears it even if the handler throws.
    m_movingHeld = m_leftButtonHeld && (event->buttons() & Qt::LeftButton);
    const auto moved = gsl::finally([this] { m_movingHeld = false; });
    AtMousePoint(*event, [&](platform::Dc& dc, geom::Point<int> logical, unsigned keys) {
        if (auto* layout = LayoutOf(m_context)) {
            const auto [snapped, coord] = layout->GetAdjustedPosition(
                platform::OutputDeviceTypeOf(dc), m_context.PageGeometry().GetLineGap(),
                m_context.EditSettings().GetSnap(), {RuleMarkType::Division, RuleMarkType::Triplet},
                m_state.current.stave.lock(), logical);
            // Ruler and cursor location are updated before the tool sees the move, and only when
            // the coordinate has changed. An invalid one is remembered but not announced.
            if (coord != m_state.current) {
                m_state.current = coord;
                if (!layout->GetRulers().empty() && coord.isValid) {
                    layout->SetCurrentRuler(coord.ruler);
                    NotifyCursorLocation(coord);
                }
            }
        }
        // A release the window never saw (the mouse was taken by another
        // window meanwhile) still ends the tool's drag or band.
        if (tool && m_leftButtonHeld && !(event->buttons() & Qt::LeftButton)) {
            // Cleared before the call, so the drag is ended once; the event then counts as the
            // release and no MouseMove follows.
            m_leftButtonHeld = false;
            tool->LButtonUpAt(dc, logical, keys);
            return;
        }
        if (tool) tool->MouseMove(dc, logical, keys);
    });
    RepaintDrawnWhileHeld();
}

void PageWindow::wheelEvent(QWheelEvent* event)
{
    // With Shift or Control held the wheel does not scroll.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->accept();
        return;
    }
    const QPoint delta = event->angleDelta();
    auto* h = horizontalScrollBar();
    auto* v = verticalScrollBar();
    int remainderX = m_wheelRemainder.x();
    int remainderY = m_wheelRemainder.y();
    h->setValue(h->value() - WheelSteps(delta.x(), m_scrollLines.x(), remainderX));
    v->setValue(v->value() - WheelSteps(delta.y(), m_scrollLines.y(), remainderY));
    m_wheelRemainder = {remainderX, remainderY};
    event->accept();
}

// Carries what is left of a notch over to the next event, so small turns add up. With 3 wheel
// lines and a line size of 10, a delta of 10 gives 300: 2 steps and 60 left; the next gives 360, 3
// steps and none left. Division toward zero keeps the remainder's sign, so both directions act
// alike.
int PageWindow::WheelSteps(int delta, int lineSize, int& remainder)
{
    // A notch of 120 moves the system's wheel lines, each of the line size.
    const int turned = remainder + delta * QApplication::wheelScrollLines() * lineSize;
    remainder = turned % kWheelNotch;
    return turned / kWheelNotch;
}

bool PageWindow::viewportEvent(QEvent* event)
{
    // The drag image stays on the page only while the mouse is over it; the
    // note player goes with it.
    if (event->type() == QEvent::Leave) {
        if (const auto tool = m_context.Ports().GetCurrentTool(); tool && tool->IsUserCursorShown()) {
            WithClientDc([&tool](platform::Dc& dc) { tool->HideUserCursor(dc); });
            if (tool->GetMidiOutHandle()) tool->CloseMidiOutHandle();
        }
    }
    // The base class hands viewport events on to the mouse and wheel handlers above, so it has to
    // get them all.
    return QAbstractScrollArea::viewportEvent(event);
}

void PageWindow::CmZoomPage() { ZoomToFit(PaperSize().cy, viewport()->height()); }

void PageWindow::CmZoomPageWidth() { ZoomToFit(PaperSize().cx, viewport()->width()); }

// Divides the window's size by the page's size at zoom 1: 1056 pixels of page in a viewport 528
// high give a scale of 0.5.
void PageWindow::ZoomToFit(int pageUnits, int clientPixels)
{
    const int pagePixels =
        static_cast<int>(std::lround(static_cast<double>(pageUnits) * Resolution() / kPageUnitsPerInch));
    // A window or a page of no size has no scale to fit.
    if (pagePixels <= 0 || clientPixels <= 0) return;
    m_context.ViewSettings().SetZoomScale(static_cast<double>(clientPixels) / pagePixels, 1);
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Invalidate(true);
}

void PageWindow::ZoomIn() { ZoomByIncrement(1); }

void PageWindow::CmZoomOut() { ZoomByIncrement(-1); }

// A step of 1 shrinks the visible rectangle, which zooms in, and -1 widens it. With an increment
// of 50, s is 25; a view 800 units wide loses 100 on each side, and the 600 left fill the window.
void PageWindow::ZoomByIncrement(int step)
{
    const int s = m_context.ViewSettings().GetZoomIncrement() * 4 / 8;
    std::optional<geom::Rect<int>> rect;
    WithClientDc([&](platform::Dc& dc) {
        const auto a = dc.DPtoLP({0, 0});
        const auto b = dc.DPtoLP({viewport()->width(), viewport()->height()});
        if (!a || !b) return;
        const int dx = (b->x - a->x) * s / 200 * step;
        const int dy = (b->y - a->y) * s / 200 * step;
        rect = geom::Rect<int>{a->x + dx, a->y + dy, b->x - dx, b->y - dy};
    });
    if (rect) ZoomWindow(*rect);
}

void PageWindow::ZoomWindow(geom::Rect<int> rect)
{
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    const geom::Point<int> centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const int cw = viewport()->width();
    const int ch = viewport()->height();
    const auto paper = PaperSize();
    // A window or a page of no size has no scale to zoom to.
    if (cw <= 0 || ch <= 0 || paper.cx <= 0 || paper.cy <= 0) return;
    std::optional<geom::Size<int>> device;
    WithClientDc([&](platform::Dc& dc) {
        const auto a = dc.LPtoDP({rect.left, rect.top});
        const auto b = dc.LPtoDP({rect.right, rect.bottom});
        if (!a || !b) {
            QS_LOG(error) << "converting (" << rect.left << ", " << rect.top << ", " << rect.right << ", "
                          << rect.bottom << ") in LPtoDP";
            return;
        }
        device = geom::Size<int>{b->x - a->x, b->y - a->y};
    });
    if (!device) return;
    // The height is turned into the width it needs at the window's shape, and the larger width
    // wins, so the whole rectangle fits. In a window of 800 by 400, a square of 200 needs 400, and
    // the zoom doubles.
    const double fitted = std::max(static_cast<double>(device->cy) * cw / ch, static_cast<double>(device->cx));
    // A rectangle that covers less than a device pixel has no scale to zoom to.
    if (fitted < 1.0) return;
    m_context.ViewSettings().SetZoomScale(m_context.ViewSettings().GetZoomScale() * cw / fitted, 1);
    UpdateScrollBars();
    // The rectangle's centre comes to the middle of the window.
    const double scale =
        static_cast<double>(Resolution()) / kPageUnitsPerInch * m_context.ViewSettings().GetZoomScale();
    // The centre is found in pixels at the new zoom and half the window is taken off: a centre at
    // 1500 in a window 800 wide scrolls to 1100.
    ScrollToPixels({static_cast<int>(std::lround(centre.x * scale - cw / 2.0)),
                    static_cast<int>(std::lround(centre.y * scale - ch / 2.0))});
    Invalidate(true);
}

} // namespace qs
