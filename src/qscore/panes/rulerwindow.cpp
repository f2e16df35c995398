/*
 * Draws the current line's ruler marks into a picture and lays a moving cursor marker over a copy
 * of it. Notifications about the ruler, zoom and page scroll only mark the picture stale; the
 * paint they ask for redraws it through MarksToDraw and DrawMarks. Cursor notifications go to
 * ShowMarker, which asks for paints of just the old and new marker strips. paintEvent tells the
 * two kinds of paint apart by the strips collected in m_markerStrips, so marker paints have to be
 * requested through UpdateMarkerStrip.
 */
#include "qscore/panes/rulerwindow.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include "common/colour.h"
#include "common/logger.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/panes/panebackground.h"
#include "qscore/panes/panefont.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"

namespace qs {
namespace {

// A beat label goes only where the previous one ends this far before the mark.
constexpr int kRulerLabelRoom = 9;

QColor RulerColour(Colour colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

// MarksToDraw measures with this font and DrawMarks paints with it, so the room test agrees with
// what is drawn.
QFont RulerLabelFont() { return PaneFont(12); }

} // namespace

RulerWindow::RulerWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier)
{
    setObjectName("RulerWindow");
    setGeometry(0, 80, 470, 24);
    SetupWindow();
}

RulerWindow::~RulerWindow() = default;

void RulerWindow::SetupWindow()
{
    const auto invalidate = [this](const std::string&) { Invalidate(); };
    m_connections.Keep(m_notifier.ConnectKey("Current.Ruler", false, invalidate));
    m_connections.Keep(m_notifier.ConnectKey("Zoom.Scale", false, invalidate));
    // A page scrolled sideways moves its marks under the ruler's.
    m_connections.Keep(m_notifier.ConnectKey("PageWindow.Scroll", false, [this](const std::string& value) {
        if (value == "finish") Invalidate();
    }));
    m_connections.Keep(
        m_notifier.ConnectCursorLocation(MessageType::CursorLocation, [this](const CursorLocation& location) {
            if (isVisible()) ShowMarker(location);
        }));
}

void RulerWindow::Invalidate()
{
    // A hidden ruler needs no flag, since showEvent marks the picture stale.
    if (!isVisible()) return;
    m_pictureStale = true;
    update();
}

std::vector<RulerWindow::DrawnMark> RulerWindow::MarksToDraw() const
{
    std::vector<DrawnMark> marks;
    const auto* layout = LayoutOf(m_context);
    const auto* page = m_context.Ports().GetPageWindow();
    const auto song = SongOf(m_context);
    if (!layout || !page || !song || layout->GetRulers().empty() || !layout->GetCurrentRuler()) return marks;
    const auto dc = page->MakeMeasureDc();
    if (!dc) return marks;
    const SongBars bars(*song, *m_context.Services().GetControlFlags());
    const QFontMetrics metrics(RulerLabelFont());
    // Only beat labels move this edge. If one is reckoned to end at 40, the next beat needs an x
    // above 49 for its label.
    int lastLabelRight = 0;
    for (const auto& mark : layout->GetCurrentRuler()->GetRuleMarks()) {
        // The page window's own mapping gives the device x, so the marks line up with the music
        // below; a mark that cannot be converted is left out.
        const auto device = dc->LPtoDP({mark.x, 0});
        if (!device) continue;
        DrawnMark drawn{device->x, mark.type, {}};
        if (mark.type == RuleMarkType::Bar) {
            // Bar numbers always, whatever room the beats left.
            drawn.label = std::to_string(bars.TickToBar(mark.tick) + 1);
        } else if (mark.type == RuleMarkType::Division && lastLabelRight < drawn.x - kRulerLabelRoom) {
            // With a beat of 96 ticks, an offset of 192 into the bar is labelled 192 / 96 + 1 = 3,
            // while an offset of 48 leaves a remainder and gets no label.
            const Tick offset = mark.tick - bars.BarToTick(bars.TickToBar(mark.tick));
            const Tick beat = bars.TicksPerBeatAt(mark.tick);
            // A finer division than the beat gets its line only.
            if (beat > 0 && offset % beat == 0) {
                drawn.label = std::to_string(offset / beat + 1);
                lastLabelRight = drawn.x + metrics.horizontalAdvance(QString::fromStdString(drawn.label));
            }
        }
        marks.push_back(std::move(drawn));
    }
    return marks;
}

void RulerWindow::DrawMarks(QImage& picture) const
{
    QPainter painter(&picture);
    PaintPaneBackground(painter, picture.rect());
    painter.setFont(RulerLabelFont());
    const int bottom = picture.height();
    for (const auto& mark : MarksToDraw()) {
        QColor colour = RulerColour(m_context.ViewSettings().GetRulerDivisionColour());
        if (mark.type == RuleMarkType::Bar) colour = RulerColour(m_context.ViewSettings().GetRulerBarColour());
        if (mark.type == RuleMarkType::Triplet) colour = RulerColour(m_context.ViewSettings().GetRulerTripletColour());
        painter.setPen(colour);
        painter.drawLine(mark.x, kMarkTop, mark.x, bottom);
        painter.setPen(Qt::white);
        painter.drawLine(mark.x + 1, kMarkTop, mark.x + 1, bottom);
        if (mark.label.empty()) continue;
        const QString text = QString::fromStdString(mark.label);
        // Half the text width is taken off so that the label is centred on its mark; the ascent
        // turns a top y into the baseline drawText expects.
        const int half = painter.fontMetrics().horizontalAdvance(text) / 2;
        const int ascent = painter.fontMetrics().ascent();
        // White first, one pixel right and down, then the label in its colour.
        painter.setPen(Qt::white);
        painter.drawText(mark.x + 1 - half, 3 + ascent, text);
        painter.setPen(mark.type == RuleMarkType::Bar ? QColor(255, 0, 0) : QColor(0, 0, 0));
        painter.drawText(mark.x - half, 2 + ascent, text);
    }
}

QRect RulerWindow::MarkerStrip(int x) const { return {x, kMarkTop, 1, std::max(0, height() - kMarkTop)}; }

void RulerWindow::UpdateMarkerStrip(int x)
{
    // The strip is recorded along with the request, so that paintEvent can recognise the paint as
    // the marker's own.
    m_markerStrips += MarkerStrip(x);
    update(MarkerStrip(x));
}

void RulerWindow::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty() || m_context.ViewSettings().GetIsRedrawing()) return;
    // Qt may join the marker's strips into one rectangle.
    const QRect markerOwn = std::exchange(m_markerStrips, QRegion()).boundingRect();
    // After a move from x 100 to 140 the joined strips span 100 to 140, and a paint within that
    // span reuses the picture. With no strips the rectangle is empty and contains nothing, so the
    // paint goes through Repaint.
    if (!markerOwn.contains(event->rect()) || m_picture.size() != size()) Repaint(event->region());
    m_shown = m_picture.copy();
    if (m_markerShown) {
        QPainter marker(&m_shown);
        // This raster mode combines the pen with the pixels below instead of simply covering them.
        // Drawing on the copy keeps the marker out of m_picture, so moving it needs no new marks.
        marker.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        marker.setPen(QPen(RulerColour(m_context.ViewSettings().GetRulerMarkerColour()), 1));
        marker.drawLine(m_markerX, kMarkTop, m_markerX, height());
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

void RulerWindow::Repaint(const QRegion& painted)
{
    if (m_pictureStale || m_picture.size() != size()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        DrawMarks(m_picture);
        m_pictureStale = false;
    }
    if (!m_markerShown) return;
    // m_markerX keeps its value, as the strip to be cleared is found from it.
    m_markerShown = false;
    // Outside this paint the marker's strip still shows it.
    if (!painted.contains(MarkerStrip(m_markerX))) UpdateMarkerStrip(m_markerX);
}

void RulerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pictureStale = true;
}

void RulerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Nothing was drawn while hidden.
    m_pictureStale = true;
}

void RulerWindow::ShowMarker(const CursorLocation& location)
{
    const auto* layout = LayoutOf(m_context);
    if (!layout) return;
    // If the layout has no position for the tick, the old marker stays where it is; a failed
    // conversion further down leaves the marker off.
    const auto x = layout->GetXPosForTick(location.tick, RuleMarkType::AfterSigns);
    if (!x) {
        QS_LOG(error) << fmt::format("{}", x.error().text);
        return;
    }
    // The old strip has to be requested before m_markerX takes the new position.
    if (m_markerShown) {
        m_markerShown = false;
        UpdateMarkerStrip(m_markerX);
    }
    const auto* page = m_context.Ports().GetPageWindow();
    const auto dc = page ? page->MakeMeasureDc() : nullptr;
    const auto device = dc ? dc->LPtoDP({*x, 0}) : std::nullopt;
    if (!device) {
        QS_LOG(error) << fmt::format("converting {} in LPtoDP", *x);
        return;
    }
    m_markerX = device->x;
    m_markerShown = true;
    UpdateMarkerStrip(m_markerX);
}

} // namespace qs
