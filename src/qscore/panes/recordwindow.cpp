#include "qscore/panes/recordwindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <optional>

#include "qscleancore/inotifier.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/play/placemarker.h"
#include "qscore/play/playbararithmetic.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

constexpr int kPickDistance = 3;

std::optional<Tick> MarkerTickOf(const SongMarkers& markers, PlayMarkerKind kind)
{
    if (!markers.IsPlaced(kind)) return std::nullopt;
    return markers.GetPlacedTick(kind);
}

} // namespace

RecordWindow::RecordWindow(IQSContext& context, INotifier&, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      // The strip's ends line up with the ends of the scroll bar's track.
      m_margin(style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 3 / 2)
{
    setObjectName("RecordWindow");
    setFixedHeight(10);
    // Moves without a button count: they make the strip the one typed positions go to.
    setMouseTracking(true);
    m_from.x = m_to.x = m_margin;
}

void RecordWindow::UpdateMarkers(Tick length)
{
    m_length = length;
    const auto song = SongOf(m_context);
    if (!song) return;
    const auto& markers = song->GetMarkers();
    m_from.x = playbar::MarkerX(MarkerTickOf(markers, PlayMarkerKind::RecordFrom), length, width(), m_margin);
    m_to.x = playbar::MarkerX(MarkerTickOf(markers, PlayMarkerKind::RecordTo), length, width(), m_margin);
    update();
}

void RecordWindow::resizeEvent(QResizeEvent*) { UpdateMarkers(m_length); }

void RecordWindow::paintEvent(QPaintEvent*)
{
    if (m_length < 1) return;
    QPainter painter(this);
    // The one being dragged comes last, on top.
    if (m_from.dragging) {
        DrawTriangle(painter, m_to.x);
        DrawTriangle(painter, m_from.x);
    } else {
        DrawTriangle(painter, m_from.x);
        DrawTriangle(painter, m_to.x);
    }
}

void RecordWindow::DrawTriangle(QPainter& painter, int x) const
{
    const int h = height();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(QPolygon{{x, 0}, {x + h / 3, h - 1}, {x - h / 3, h - 1}, {x, 0}});
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPolyline(QPolygon{{x + 1, 1}, {x + 1 + h / 3, h}, {x + 1 - h / 3, h}, {x + 1, 1}});
}

void RecordWindow::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (std::abs(x - m_to.x) <= kPickDistance) {
        m_to.dragging = true;
    } else if (std::abs(x - m_from.x) <= kPickDistance) {
        m_from.dragging = true;
    }
}

void RecordWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_seenMouse = true;
    Marker* marker = m_to.dragging ? &m_to : m_from.dragging ? &m_from : nullptr;
    if (marker == nullptr) return;
    m_current = marker;
    const int x = std::clamp(event->position().toPoint().x(), m_margin, std::max(m_margin, width() - m_margin));
    if (x == marker->x) return;
    marker->x = x;
    marker->moved = true;
    if (m_showPosition) m_showPosition(playbar::MarkerTick(x, m_length, width(), m_margin));
    update();
}

void RecordWindow::mouseReleaseEvent(QMouseEvent*)
{
    // A click without a drag stores nothing.
    if (m_from.moved || m_to.moved) StoreMarkers();
    m_from = {false, false, m_from.x};
    m_to = {false, false, m_to.x};
    update();
}

void RecordWindow::StoreMarkers()
{
    const auto song = SongOf(m_context);
    if (!song) return;
    const auto& markers = song->GetMarkers();
    // A marker that was not dragged keeps its own tick, not one read back
    // from its place on the strip; one that is not set takes no part.
    const auto tickOf = [&](const Marker& marker, PlayMarkerKind kind) {
        return marker.moved ? std::optional(playbar::MarkerTick(marker.x, m_length, width(), m_margin))
                            : MarkerTickOf(markers, kind);
    };
    Store(tickOf(m_from, PlayMarkerKind::RecordFrom), tickOf(m_to, PlayMarkerKind::RecordTo));
}

void RecordWindow::PlaceCurrentMarker(Tick tick)
{
    const auto song = SongOf(m_context);
    if (!song || m_length < 1) return;
    const auto& markers = song->GetMarkers();
    // The other marker keeps its own tick exactly, not one read back from its place on the strip.
    std::optional<Tick> from = MarkerTickOf(markers, PlayMarkerKind::RecordFrom);
    std::optional<Tick> to = MarkerTickOf(markers, PlayMarkerKind::RecordTo);
    (m_current == &m_to ? to : from) = tick;
    Store(from, to);
    UpdateMarkers(m_length);
}

void RecordWindow::Store(std::optional<Tick> from, std::optional<Tick> to)
{
    const auto song = SongOf(m_context);
    auto* notifier = m_context.Services().GetNotifier();
    if (!song || notifier == nullptr) return;
    auto& markers = song->GetMarkers();
    const auto store = [&](PlayMarkerKind kind, Tick tick) { PlaceMarker(markers, kind, tick, notifier); };
    if (from && to) {
        // The two never cross: moving one past the other swaps their roles.
        store(PlayMarkerKind::RecordFrom, std::min(*from, *to));
        store(PlayMarkerKind::RecordTo, std::max(*from, *to));
    } else if (from) {
        store(PlayMarkerKind::RecordFrom, *from);
    } else if (to) {
        store(PlayMarkerKind::RecordTo, *to);
    }
}

} // namespace qs
