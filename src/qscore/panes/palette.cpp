/*
 * Paints, moves and resizes a palette window and ties its button clicks to the host and the note
 * tool. A button click runs EvCommand, where a concrete palette can call ChooseObject to select
 * the note tool, become current and hand over a prototype. OnSetCurrentPalette clears the buttons
 * and listeners of a palette that is not the one named. The mouse handlers share m_sizing,
 * m_dragging and the grab points: a press starts either a resize or a move, and the release ends
 * it or counts as a click.
 */
#include "qscore/panes/palette.h"

#include <QCursor>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/ipalettehost.h"
#include "qscore/panes/panefont.h"

namespace qs {

namespace {

const QColor kPaletteBackground(200, 200, 210);
const QColor kCaptionColour(77, 96, 130);
// The title's cell height in pixels.
constexpr int kTitleFontHeight = 16;

} // namespace

Palette::Palette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host,
                 const std::string& title, int toggleCommand)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier),
      m_host(host),
      m_toggleCommand(toggleCommand)
{
    setWindowTitle(QString::fromStdString(title));
    setObjectName(QString::fromStdString(title));
    // The Window colour set below fills the background only with this on, as paintEvent draws just
    // the title bar and the border.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPaletteBackground);
    setPalette(colours);
    // The pointer shows the sizing arrows over a resizable palette's edges.
    setMouseTracking(true);
    move(0, 0);
}

Palette::~Palette() = default;

std::string Palette::GetTitle() const { return windowTitle().toStdString(); }

QRect Palette::ButtonRect(int column, double row)
{
    // Column 1, row 2 starts at x = 36 and y = 18 + 52 = 70.
    return {column * kButtonWidth, kCaptionHeight + static_cast<int>(kButtonHeight * row), kButtonWidth, kButtonHeight};
}

QSize Palette::GridSize(int columns, int rows)
{
    // Two columns by 13 rows come to 74 by 358 pixels, the two extra pixels included.
    return {columns * kButtonWidth + 2, kCaptionHeight + rows * kButtonHeight + 2};
}

HXJBitButton* Palette::AddButton(int id, QRect rect, int bitmap0, int bitmap1, int bitmap2)
{
    // Right and bottom are passed as left plus width and top plus height, since QRect's right()
    // and bottom() are one pixel less.
    auto* button = new HXJBitButton(this, id, rect.left(), rect.top(), rect.left() + rect.width(),
                                    rect.top() + rect.height(), bitmap0, bitmap1, bitmap2);
    connect(button, &QAbstractButton::clicked, this, [this, id] { EvCommand(id); });
    m_buttons.push_back(button);
    return button;
}

HXJBitButton* Palette::AddButton(int id, int column, int row, int bitmap0, int bitmap1)
{
    return AddButton(id, ButtonRect(column, row), bitmap0, bitmap1);
}

void Palette::EvCommand(int /*id*/) {}

void Palette::OnSetCurrentPalette(const std::string& name)
{
    // Palettes are told apart by title alone, so two with the same title would both keep their
    // buttons pressed.
    if (name == GetTitle()) return;
    ClearButtons();
    DropConnections();
}

void Palette::OnMusicToolChanged(const std::string& toolName)
{
    // ChooseObject selects the note tool, so the tool change it causes passes this test and does
    // not take the current place away.
    if (MusicToolTypeFromName(toolName) != static_cast<int>(MusicToolType::Note)) m_host.SetCurrentPalette(nullptr);
}

void Palette::Activate(unsigned /*modKeys*/, QPoint /*point*/)
{
    if (m_toggleCommand != 0) m_host.PostCommand(m_toggleCommand);
    // The QPointer reads null once the earlier palette is destroyed, and then no palette is put
    // back.
    if (m_previousPalette) m_host.SetCurrentPalette(m_previousPalette);
}

void Palette::ChooseObject(HXJBitButton& button, const std::shared_ptr<MusicObjectImpl>& prototype)
{
    ChooseObject(&button, prototype);
}

void Palette::ChooseObject(const std::shared_ptr<MusicObjectImpl>& prototype)
{
    // The chosen line of a list stays chosen: there is no button to release.
    m_context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    m_host.SetCurrentPalette(this);
    if (const auto tool = m_context.Ports().GetCurrentTool()) tool->PrepareNewObject(prototype);
}

void Palette::ChooseObject(HXJBitButton* button, const std::shared_ptr<MusicObjectImpl>& prototype)
{
    m_context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    m_host.SetCurrentPalette(this);
    if (button != nullptr) {
        PressAlone(*button);
    } else {
        ClearButtons();
    }
    // Fetched after the switch above, so that the prototype goes to the tool now current and not
    // to the one used before.
    if (const auto tool = m_context.Ports().GetCurrentTool()) tool->PrepareNewObject(prototype);
}

void Palette::PressAlone(HXJBitButton& button)
{
    ClearButtons();
    button.SetState(1);
}

void Palette::KeepConnection(const INotifier::Connection& connection) { m_connections.Keep(connection); }

void Palette::DropConnections() { m_connections.DisconnectAll(); }

QSize Palette::ClientSize() const { return {width() - 2 * GetBorderWidth(), height() - 2 * GetBorderWidth()}; }

Palette::SizingEdges Palette::EdgesAt(QPoint point) const
{
    if (!IsResizable()) return {};
    // Bands of the window's outer pixels, as wide as a thin frame.
    constexpr int kBand = 2;
    const int right = width();
    const int bottom = height();
    const bool inHeight = point.y() >= 0 && point.y() <= bottom;
    const bool inWidth = point.x() >= 0 && point.x() <= right;
    // With a width of 200, x from 0 to 2 is the left band and 198 to 200 the right one; a bottom
    // corner sets two edges at once.
    return {.left = inHeight && point.x() <= kBand,
            .right = inHeight && point.x() >= right - kBand,
            .bottom = inWidth && point.y() >= bottom - kBand};
}

Qt::CursorShape Palette::SizingCursor(SizingEdges edges)
{
    if (edges.bottom && edges.left) return Qt::SizeBDiagCursor;
    if (edges.bottom && edges.right) return Qt::SizeFDiagCursor;
    if (edges.bottom) return Qt::SizeVerCursor;
    // Left or right alone remains here, as mouseMoveEvent asks only when some edge is set.
    return Qt::SizeHorCursor;
}

void Palette::ResizeBy(QPoint delta)
{
    // Each step applies the whole distance since the press to the geometry at the press, so a drag
    // past the smallest size and back leaves no drift.
    QRect area = m_sizingStart;
    // QRect's right() is left + width - 1, hence the + 1: with left 100 and width 200 the left
    // edge stops at 150, which leaves the smallest width of 150 and the right edge in place.
    if (m_sizing.left)
        area.setLeft(std::min(area.left() + delta.x(), area.right() + 1 - kSmallestTrackingSize.width()));
    if (m_sizing.right) area.setWidth(std::max(area.width() + delta.x(), kSmallestTrackingSize.width()));
    if (m_sizing.bottom) area.setHeight(std::max(area.height() + delta.y(), kSmallestTrackingSize.height()));
    setGeometry(area);
}

void Palette::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), kCaptionHeight), kCaptionColour);
    painter.setFont(PaneFont(kTitleFontHeight));
    painter.setPen(Qt::white);
    painter.drawText(QRect(4, 0, width() - 4, kCaptionHeight), Qt::AlignLeft | Qt::AlignTop, windowTitle());
    // The one-pixel border the palette's grid sizes allow for.
    painter.setPen(QColor(90, 90, 100));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Palette::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    raise();
    grabMouse();
    m_sizing = EdgesAt(event->position().toPoint());
    if (m_sizing.Any()) {
        m_sizingStart = geometry();
        m_grabCursor = event->globalPosition().toPoint();
        return;
    }
    m_dragging = true;
    m_grabPoint = event->position().toPoint();
    m_grabCursor = event->globalPosition().toPoint();
}

void Palette::mouseMoveEvent(QMouseEvent* event)
{
    if (m_sizing.Any()) {
        // Global positions are needed because pulling the left edge moves the window, which would
        // shift local ones under a still cursor.
        ResizeBy(event->globalPosition().toPoint() - m_grabCursor);
        return;
    }
    // Mouse tracking delivers moves without a press too; these only choose the cursor's shape.
    if (!m_dragging) {
        const SizingEdges edges = EdgesAt(event->position().toPoint());
        if (edges.Any()) {
            setCursor(SizingCursor(edges));
        } else {
            unsetCursor();
        }
        return;
    }
    if (parentWidget() == nullptr) return;
    const QPoint cursor = parentWidget()->mapFromGlobal(event->globalPosition().toPoint());
    const QRect area = parentWidget()->rect();
    // The grabbed point stays inside the work window and the title bar never
    // rises above its top; to the sides and below the palette may go partly
    // out of view.
    const int x = std::clamp(cursor.x(), area.left(), area.right());
    // Grabbed 10 pixels down in a work window whose top is 0, y is held at 10 or more, so the
    // palette's top stays at 0 or lower on the screen. The inner min keeps the lower bound from
    // passing the upper one in a very short work window, as std::clamp requires.
    const int y = std::clamp(cursor.y(), std::min(area.top() + m_grabPoint.y(), area.bottom()), area.bottom());
    move(x - m_grabPoint.x(), y - m_grabPoint.y());
}

void Palette::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (m_sizing.Any()) {
        releaseMouse();
        m_sizing = {};
        return;
    }
    if (!m_dragging) return;
    // Capture and dragging end whatever the click does.
    releaseMouse();
    m_dragging = false;
    // Only the end point counts: a drag brought back exactly to its start is still a click.
    if (event->globalPosition().toPoint() != m_grabCursor) return;
    Palette* current = m_host.GetCurrentPalette();
    // A click on the palette already current keeps the earlier one, so that Activate does not hand
    // the place back to this palette itself.
    if (current != this) m_previousPalette = current;
    m_host.SetCurrentPalette(this);
}

void Palette::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // m_dragging is not set here, so the release that ends the double click does not make this
    // palette current again.
    Activate(static_cast<unsigned>(event->modifiers().toInt()), event->position().toPoint());
}

// Only the palette's own show or hide counts: minimising and restoring the
// main window hides and shows every child spontaneously, and the palette
// that was current stays current through it.
void Palette::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) LeaveCurrentPlace();
}

void Palette::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) LeaveCurrentPlace();
}

void Palette::LeaveCurrentPlace()
{
    // Showing or hiding a palette that is not current leaves the current one in place.
    if (m_host.GetCurrentPalette() == this) m_host.SetCurrentPalette(nullptr);
}

} // namespace qs
