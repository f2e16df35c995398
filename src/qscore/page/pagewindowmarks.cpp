// The page window: insertion marker, handles, drag guides and play tracker.
#include <QMetaObject>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "common/logger.h"
#include "common/messagetype.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/roundscaled.h"
#include "qscore/base/scorecoord.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songqueries.h"
#include "qswindows/chord.h"
#include "qswindows/drawprimitives.h"

namespace qs {
namespace {

// Draws the marks that come and go on top of the painted page: the marker cross, guides and play
// tracker in XOR, and the handles. An XOR mark is erased by drawing it again, so m_markerShown and
// m_trackerDrawn have to match what is on the screen. Setting the marker or the tracker by tick
// takes one path: accept the tick, turn to its page, scroll until the point is in view, then draw.
// Player ticks reach that path through a queued call.
constexpr int kScrollMargin = 20;

bool HasHandle(const IDisplayable& object)
{
    const int type = static_cast<int>(object.GetType());
    if (type < 1000 || type > 1999) return false;
    const auto owner = object.GetMusicObject();
    return !owner || owner->IsVisible();
}

} // namespace

// Divides by the pixels per page unit, so a mark keeps its size on the screen as the zoom changes.
// At a resolution of 96 and zoom 1, 10 pixels become 132 units. The result is at least 1, or a
// high zoom would shrink a mark to nothing; a zero scale hands the pixels back undivided.
int PageWindow::DeviceLength(int pixels) const
{
    const double scale = static_cast<double>(Resolution()) / 1270 * m_context.ViewSettings().GetZoomScale();
    return scale > 0 ? std::max(1, static_cast<int>(std::lround(pixels / scale))) : pixels;
}

// A second call takes the cross away, provided the point, the zoom and the highlight colour are
// those of the first.
void PageWindow::DrawMarker(platform::Dc& dc) const
{
    if (m_markerPoint == geom::Point<int>{0, 0}) return;
    const int d = DeviceLength(10);
    const auto [x, y] = m_markerPoint;
    const Colour colour = m_context.ViewSettings().GetHighlightColour();
    win::DrawXorLine(dc, {x - d, y, x + d, y}, colour);
    win::DrawXorLine(dc, {x, y - d, x, y + d}, colour);
}

void PageWindow::PlaceMarker(geom::Point<int> point)
{
    // A second XOR would wipe the cross while the flag still said shown, so a marker on show has
    // to be hidden before it is placed elsewhere.
    if (m_markerShown) return;
    m_markerPoint = point;
    WithClientDc([this](platform::Dc& dc) { DrawMarker(dc); });
    m_markerShown = true;
    m_notifier.Notify(MessageType::MarkerPoint, point);
}

void PageWindow::HideMarker()
{
    if (!m_markerShown) return;
    WithClientDc([this](platform::Dc& dc) { DrawMarker(dc); });
    m_markerShown = false;
}

// Moves only the cross; m_state.marker keeps its tick and pitch. HideMarker comes before
// PlaceMarker because the old point is needed to erase the old cross.
void PageWindow::MoveMarker(geom::Point<int> point)
{
    const auto paper = PaperSize();
    point.x = std::clamp(point.x, 0, std::max(0, paper.cx));
    point.y = std::clamp(point.y, 0, std::max(0, paper.cy));
    HideMarker();
    PlaceMarker(point);
}

void PageWindow::SetMarkerAtPoint(geom::Point<int> point, const std::shared_ptr<const Stave>& stave)
{
    const auto paper = PaperSize();
    point.x = std::clamp(point.x, 0, std::max(0, paper.cx));
    point.y = std::clamp(point.y, 0, std::max(0, paper.cy));
    if (auto* layout = LayoutOf(m_context)) {
        auto [snapped, coord] = layout->GetAdjustedPosition(
            OutputDeviceType::Screen, m_context.PageGeometry().GetLineGap(), m_context.EditSettings().GetSnap(),
            {RuleMarkType::Division, RuleMarkType::TimeSig, RuleMarkType::KeySig, RuleMarkType::Bar, RuleMarkType::Pad,
             RuleMarkType::Triplet, RuleMarkType::Clef},
            std::const_pointer_cast<Stave>(stave), point);
        coord.stave = std::const_pointer_cast<Stave>(stave);
        if (coord != m_state.marker) m_state.marker = coord;
    }
    HideMarker();
    PlaceMarker(point);
}

// An end of -1 sets no limit, an end of 0 refuses every tick, and otherwise the tick must lie
// before the end. With an end of 960, 959 passes, 960 is refused and -5 becomes 0.
std::optional<Tick> PageWindow::AcceptedTick(Tick tick) const
{
    const auto song = SongOf(m_context);
    if (!song) return std::nullopt;
    const Tick end = FindEndOfSongTick(song->GetGlobalList());
    if (end != -1 && !(end > 0 && tick < end)) return std::nullopt;
    return std::max<Tick>(0, tick);
}

void PageWindow::ShowPageOfTick(Tick tick)
{
    auto* details = PageDetailsOf(m_context);
    if (!details) return;
    const int page = details->FindPageForTick(OutputDeviceType::Screen, tick);
    if (page < 1 || page == m_context.ViewSettings().GetCurrentPage()) return;
    details->GotoPage(OutputDeviceType::Screen, page);
    m_context.ViewSettings().SetCurrentPage(page);
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    Invalidate(false);
    PaintPending();
}

// Moves each scroll bar by at most one page step and tells whether the position changed, which
// callers use to decide on another pass. In a viewport 600 high, a point at pixel 590 lies beyond
// 580 and scrolls down. If neither bar can move further, the result is false.
bool PageWindow::ScrollIntoView(geom::Point<int> point)
{
    const double scale = static_cast<double>(Resolution()) / 1270 * m_context.ViewSettings().GetZoomScale();
    const QPoint before = ScrollPosition();
    const int x = static_cast<int>(std::lround(point.x * scale)) - before.x();
    const int y = static_cast<int>(std::lround(point.y * scale)) - before.y();
    auto* h = horizontalScrollBar();
    auto* v = verticalScrollBar();
    if (y > viewport()->height() - kScrollMargin) {
        v->setValue(v->value() + v->pageStep());
    } else if (y < kScrollMargin) {
        v->setValue(v->value() - v->pageStep());
    }
    if (x > viewport()->width() - kScrollMargin) {
        h->setValue(h->value() + h->pageStep());
    } else if (x < kScrollMargin) {
        h->setValue(h->value() - h->pageStep());
    }
    return ScrollPosition() != before;
}

// A null stave, a tick past the end of the song, no layout or a missing clef returns before the
// old cross is hidden, so the marker stays as it was, though the page may have turned by then.
void PageWindow::SetMarkerPosBP(Tick tick, DisplayPitch pitch, const std::shared_ptr<const Stave>& stave)
{
    if (!stave) return;
    const auto accepted = AcceptedTick(tick);
    if (!accepted) return;
    tick = *accepted;
    ShowPageOfTick(tick);
    auto* layout = LayoutOf(m_context);
    if (!layout) return;
    const auto paper = PaperSize();
    geom::Point<int> point{};
    bool onLine = false;
    // Scrolling moves by a page at a time; a point that stays near the edge
    // at the end of the range stops the loop once the position no longer changes.
    const auto song = SongOf(m_context);
    for (int pass = 0; pass < 64; ++pass) {
        layout->SetCurrentRulerFromTick(tick);
        // A stave without its clef has no height for the pitch: the marker stays.
        if (song) {
            if (const auto clef = ClefTypeInForce(*song, tick, *stave); !clef) {
                QS_LOG(error) << clef.error().text;
                return;
            }
        }
        const auto x = layout->GetXPosForTick(tick, RuleMarkType::AfterSigns);
        if (!x) {
            QS_LOG(error) << x.error().text;
            break;
        }
        onLine = true;
        const int y = layout->DisplayPitchToY(layout->GetCurrentRuler(), std::const_pointer_cast<Stave>(stave), pitch);
        point = {std::clamp(*x, 0, std::max(0, paper.cx)), std::clamp(y, 0, std::max(0, paper.cy))};
        if (!ScrollIntoView(point)) break;
        PaintPending();
    }
    HideMarker();
    PlaceMarker(point);
    // Starts from the old marker, so when no x was found the ruler and validity carry over, and
    // just tick, stave and pitch change.
    ScoreCoord coord = m_state.marker;
    coord.tick = tick;
    coord.stave = std::const_pointer_cast<Stave>(stave);
    coord.pitch = pitch;
    // A marker put on a line by Go To is a place the keys move on from, as
    // one put there by a click is.
    if (onLine) {
        coord.ruler = layout->GetRulerForTick(tick);
        coord.isValid = true;
    }
    if (coord != m_state.marker) m_state.marker = coord;
}

// MarkerNext and MarkerPrevious divide by this value, so the lower bound of 1 also keeps them from
// dividing by zero.
Tick PageWindow::MarkerStep() const
{
    // A division of no ticks would never move the marker.
    return std::max<Tick>(
        1, RoundScaled(m_context.EditSettings().GetTicksPerDivision(), m_context.EditSettings().GetDivisionFactor()));
}

void PageWindow::MarkerNext()
{
    auto* layout = LayoutOf(m_context);
    if (!layout || !m_state.marker.isValid || !layout->GetRulerForTick(m_state.marker.tick)) return;
    const auto stave = m_state.marker.stave.lock();
    // The height comes from the cross and not from the stored pitch, because MarkerUp and
    // MarkerDown move the cross without changing m_state.marker. If no stave is found at that
    // height, the stored stave and pitch are used.
    const auto [found, pitch] = layout->YToDisplayPitch(OutputDeviceType::Screen, stave, m_markerPoint.y);
    const Tick step = MarkerStep();
    // The first multiple of the step after the tick, even when the tick is itself a multiple: with
    // a step of 240, both 240 and 250 go to 480.
    const Tick next = step * ((m_state.marker.tick + step) / step);
    SetMarkerPosBP(next, found ? pitch : m_state.marker.pitch, found ? found : stave);
}

void PageWindow::MarkerPrevious()
{
    auto* layout = LayoutOf(m_context);
    if (!layout || !m_state.marker.isValid || !layout->GetRulerForTick(m_state.marker.tick)) return;
    const auto stave = m_state.marker.stave.lock();
    const auto [found, pitch] = layout->YToDisplayPitch(OutputDeviceType::Screen, stave, m_markerPoint.y);
    const Tick step = MarkerStep();
    // The last multiple before the tick: with a step of 240, 480 and 250 both go to 240. At tick 0
    // a step of 1 gives -1, which the max brings back to 0.
    const Tick previous = std::max<Tick>(0, (m_state.marker.tick - 1) / step * step);
    SetMarkerPosBP(previous, found ? pitch : m_state.marker.pitch, found ? found : stave);
}

void PageWindow::DrawHandle(platform::Dc& dc, geom::Point<int> position, Colour colour)
{
    win::DrawHandle(dc, colour, position.x, position.y);
}

void PageWindow::ShowHandles(platform::Dc& dc)
{
    auto* list = DisplayListOf(m_context);
    if (!list) return;
    const Colour colour = m_context.ViewSettings().GetHandleColour();
    // In the order the parts are drawn, so that boxes that overlap show as a whole build shows them.
    list->ForEachInDrawOrder([&](const std::shared_ptr<IDisplayable>& part) {
        if (HasHandle(*part)) DrawHandle(dc, part->GetPosition(), colour);
    });
}

// Handles are taken off by invalidating their boxes, not by drawing over them, so the device
// context is not needed.
void PageWindow::HideHandles(platform::Dc& /*dc*/)
{
    auto* list = DisplayListOf(m_context);
    if (!list) return;
    for (const auto& object : list->GetObjects()) {
        if (object && HasHandle(*object)) UnHighlightHandle(object->GetPosition());
    }
}

void PageWindow::HighlightHandle(platform::Dc& dc, geom::Point<int> point)
{
    DrawHandle(dc, point, m_context.ViewSettings().GetHighlightColour());
}

void PageWindow::UnHighlightHandle(geom::Point<int> position) { InvalidateLogicalRect(HandleBox(position)); }

// Wider than the box DrawHandle fills, with its edge, at any zoom.
geom::Rect<int> PageWindow::HandleBox(geom::Point<int> position) const
{
    const int d = DeviceLength(5);
    return {position.x - d, position.y - d, position.x + d, position.y + d};
}

void PageWindow::OnSelectionChange(ActionType action, const IPersistable* object)
{
    auto* list = DisplayListOf(m_context);
    if (!list) return;
    // The object as the page's parts know their owners; none for an object
    // that makes no parts. Found only for a selection's change: an edit over
    // the whole song announces every object on this signal too.
    const auto target = [object] { return dynamic_cast<const IPartOwner*>(object); };
    if ((action == ActionType::Selected || action == ActionType::Deselected) && InBulkEdit()) {
        RepaintSelectionOnce();
        return;
    }
    switch (action) {
    case ActionType::Selected:
        list->ApplyToHandles(target(), [this](const std::shared_ptr<IDisplayable>& part) {
            WithClientDc([&](platform::Dc& dc) { HighlightHandle(dc, part->GetPosition()); });
        });
        break;
    case ActionType::Deselected:
        list->ApplyToHandles(
            target(), [this](const std::shared_ptr<IDisplayable>& part) { UnHighlightHandle(part->GetPosition()); });
        break;
    case ActionType::SelectionCleared:
        for (const auto& part : list->GetObjects()) {
            if (part) UnHighlightHandle(part->GetPosition());
        }
        break;
    default:
        break;
    }
}

bool PageWindow::InBulkEdit() const { return m_context.EditSettings().GetEditMode() == EditMode::Selected; }

// An edit of many selected objects takes each out of the selection and puts
// it back as it refiles it: a handle lit and put out for each would cost more
// than the edit. The window's next paint marks the selection as it then
// stands, once.
void PageWindow::RepaintSelectionOnce()
{
    const QRegion whole(viewport()->rect());
    if (m_dirty != whole) Invalidate(false);
}

void PageWindow::DrawGuide(geom::Point<int> from, geom::Point<int> to)
{
    WithClientDc([&](platform::Dc& dc) {
        win::DrawXorDottedLine(dc, {from.x, from.y, to.x, to.y}, m_context.ViewSettings().GetHighlightColour());
    });
}

void PageWindow::DrawHorizontalGuide(int y)
{
    const auto* page = m_context.PageGeometry().GetPageSize();
    if (!page) return;
    const auto paper = page->GetPaperSize();
    const auto m = page->GetMargins();
    // Holds the line inside the margins. When they leave no room between them, the bottom limit
    // wins; std::clamp would be undefined there.
    y = std::min(std::max(y, m.top), paper.cy - m.bottom);
    DrawGuide({m.left, y}, {paper.cx - m.right, y});
}

void PageWindow::DrawVerticalGuide(int x)
{
    const auto* page = m_context.PageGeometry().GetPageSize();
    if (!page) return;
    const auto paper = page->GetPaperSize();
    const auto m = page->GetMargins();
    x = std::max(std::min(x, paper.cx - m.right), m.left);
    DrawGuide({x, m.top}, {x, paper.cy - m.bottom});
}

// m_trackerShown says the tracker has a place, m_trackerDrawn that its line is on the screen now.
// This tests the first alone, so callers have to keep the second in step.
void PageWindow::DrawPlayTracker(platform::Dc& dc) const
{
    if (!m_trackerShown || (m_trackerRect.left == 0 && m_trackerRect.top == 0)) return;
    win::DrawXorLine(dc, {m_trackerRect.left, m_trackerRect.top, m_trackerRect.right, m_trackerRect.bottom},
                     m_context.ViewSettings().GetHighlightColour());
}

void PageWindow::PostPlayTick(Tick tick)
{
    // The tick is stored before the flag is tested, and the queued call clears the flag before it
    // reads the tick. A tick that comes in between is either read by that call or queues another;
    // the other order could lose the last one.
    m_postedTick.store(tick);
    // One queued call however many ticks arrive before it runs; it takes the newest.
    if (m_tickQueued.exchange(true)) return;
    // The queued connection runs the lambda in the window's own thread. It carries the stop count
    // from when it was posted, so a tick overtaken by a stop does not bring the tracker back.
    QMetaObject::invokeMethod(
        this,
        [this, stops = m_playStops.load()] {
            m_tickQueued.store(false);
            if (stops == m_playStops.load()) SetPlayTrackerPosBP(m_postedTick.load());
        },
        Qt::QueuedConnection);
}

void PageWindow::OnPlayerStopped() { HidePlayTracker(); }

// Works like SetMarkerPosBP, but the line spans the height of the ruler. While drawing is
// suspended it neither scrolls nor draws the line, yet still records the tick.
void PageWindow::SetPlayTrackerPosBP(Tick tick)
{
    const auto accepted = AcceptedTick(tick);
    if (!accepted) return;
    tick = *accepted;
    const auto song = SongOf(m_context);
    auto* layout = LayoutOf(m_context);
    if (!layout || !song || song->GetStaves().empty()) return;
    ShowPageOfTick(tick);
    const auto paper = PaperSize();
    geom::Rect<int> line{};
    for (int pass = 0; pass < 64; ++pass) {
        layout->SetCurrentRulerFromTick(tick);
        // The tracker stands where the marker's stave (else the first) has a
        // clef to place its height by; without one nothing is drawn.
        const auto markerStave = m_state.marker.stave.lock();
        if (const auto clef = ClefTypeInForce(*song, tick, markerStave ? *markerStave : *song->GetStaves().front());
            !clef) {
            QS_LOG(error) << clef.error().text;
            return;
        }
        const auto ruler = layout->GetCurrentRuler();
        const auto x = layout->GetXPosForTick(tick, RuleMarkType::AfterSigns);
        if (!ruler || !x) {
            if (!x) QS_LOG(error) << x.error().text;
            line = {};
            break;
        }
        const int lineX = std::clamp(*x, 0, std::max(0, paper.cx));
        line = {lineX, std::clamp(ruler->GetTopY(), 0, std::max(0, paper.cy)), lineX,
                std::clamp(ruler->GetBottomY(), 0, std::max(0, paper.cy))};
        const int y = markerStave ? layout->DisplayPitchToY(ruler, markerStave, m_state.marker.pitch)
                                  : ruler->GetTopY() + 12 * m_context.PageGeometry().GetLineGap();
        if (m_drawSuspendCount != 0 || !ScrollIntoView({lineX, y})) break;
        PaintPending();
    }
    if (m_drawSuspendCount == 0 && !(line.left == 0 && line.top == 0)) {
        // A move shorter than the interval on the same ruler is not drawn: with an interval of 5,
        // going from x 1000 to 1003 leaves the line alone. The distance is in page units, not
        // ticks.
        const bool sameLine = m_trackerShown && line.top == m_trackerRect.top &&
                              std::abs(line.left - m_trackerRect.left) < m_minTrackerTickInterval;
        if (!sameLine) {
            WithClientDc([&](platform::Dc& dc) {
                // The old line is erased while m_trackerRect still holds it. The new rectangle and
                // the flag have to be set before the second call, which draws nothing without
                // them.
                if (m_trackerDrawn) DrawPlayTracker(dc);
                m_trackerRect = line;
                m_trackerShown = true;
                DrawPlayTracker(dc);
            });
            m_trackerDrawn = true;
        }
    }
    m_trackerTick = tick;
}

// Takes the XOR line off the screen while draw paints, then puts it back. Painting under it would
// leave stray pixels when the line is next erased.
void PageWindow::WithTrackerLifted(const std::function<void()>& draw)
{
    if (!m_trackerDrawn || m_drawSuspendCount != 0 || m_clientDc != nullptr) {
        draw();
        return;
    }
    const int stops = m_playStops.load();
    WithClientDc([this](platform::Dc& dc) { DrawPlayTracker(dc); });
    // Cleared first, so a tracker move inside draw does not try to erase a line that is already
    // gone.
    m_trackerDrawn = false;
    draw();
    if (m_trackerDrawn || !m_trackerShown || m_drawSuspendCount != 0) return;
    // HidePlayTracker does nothing while the line is lifted, so a stop during draw shows only in
    // the count; the line then stays off.
    if (stops != m_playStops.load()) {
        m_trackerShown = false;
        return;
    }
    WithClientDc([this](platform::Dc& dc) { DrawPlayTracker(dc); });
    m_trackerDrawn = true;
}

void PageWindow::HidePlayTracker()
{
    if (m_drawSuspendCount != 0 || !m_trackerDrawn) return;
    // Both flags are cleared after this call, since DrawPlayTracker erases nothing once
    // m_trackerShown is false.
    WithClientDc([this](platform::Dc& dc) { DrawPlayTracker(dc); });
    m_trackerDrawn = false;
    m_trackerShown = false;
}

} // namespace qs
