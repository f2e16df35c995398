// The page window: mapping, painting, page build and its listeners.
#include "qscore/page/pagewindow.h"

#include <QGuiApplication>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <gsl/gsl>

#include "common/cursorlocation.h"
#include "common/logger.h"
#include "common/messagetype.h"
#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "platform/bandpool.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/qttextmeasure.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/scorecoord.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/page/pageunits.h"

namespace qs {
namespace {

constexpr int kMostSeparateRects = 16;
const QColor kWindowBackground{Qt::white};

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

// The window's pixels a client device context reports it drew on.
QRect DeviceRect(const geom::Rect<int>& drawn)
{
    return {QPoint(drawn.left, drawn.top), QPoint(drawn.right, drawn.bottom)};
}

// The box of the picture's pixels that differ from its background; empty
// when every one is background.
QRect InkedPixels(const QImage& picture, const QColor& background)
{
    const QRgb blank = background.rgb();
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == blank) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

PageWindow::PageWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_context(context),
      m_notifier(notifier),
      m_state(context.Ports().GetStateFactory()->GetState()),
      m_updater(context, notifier),
      m_paintThreads(platform::BandPool::ThreadsForPaint())
{
    setObjectName("PageWindow");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_context.Ports().SetPageWindow(this);
    if (auto* list = DisplayListOf(m_context)) list->SetSurface(this);
    SetupWindow();
}

PageWindow::~PageWindow()
{
    m_connections.DisconnectAll();
    if (auto* list = DisplayListOf(m_context)) list->SetSurface(nullptr);
    if (m_context.Ports().GetPageWindow() == this) m_context.Ports().SetPageWindow(nullptr);
}

void PageWindow::SetupWindow()
{
    if (auto config = m_context.Services().GetConfig()) {
        m_minTrackerTickInterval = config->GetInt("Play.MinDisplayTrackerTickInterval", 60);
    }
    m_context.Ports().SetCurrentTool(1);
    // Done on the window's own thread once the edit that announced the
    // change has returned to the event loop.
    m_updater.SetOnPending([this] {
        QMetaObject::invokeMethod(
            this, [this] { ApplyPageChanges(); }, Qt::QueuedConnection);
    });
    ConnectListeners();
    UpdateScrollBars();
}

void PageWindow::ConnectListeners()
{
    const auto invalidate = [this] { Invalidate(false); };
    const auto invalidateKey = [this](const std::string&) { Invalidate(false); };
    auto& n = m_notifier;
    m_connections.Keep(n.ConnectSignal(SignalType::Repaint, invalidate));
    m_connections.Keep(n.ConnectSignal(SignalType::TracksChanged, invalidate));
    m_connections.Keep(n.ConnectSignal(SignalType::RebuildPage, invalidate));
    m_connections.Keep(n.ConnectKey("Invalidate", false, invalidateKey));
    m_connections.Keep(n.ConnectKey("Context.TicksPerDivision", true, invalidateKey));
    m_connections.Keep(n.ConnectKey("Context.DivisionFactor", true, invalidateKey));
    m_connections.Keep(n.ConnectKey("File.New", true, [this](const std::string&) {
        m_context.Ports().SetCurrentTool(1);
        // A song just opened has no marker: the last song's cross comes off
        // the page and its place is forgotten, so no paint puts it back.
        HideMarker();
        m_markerHideCount = 0;
        m_markerPoint = {};
        m_state.marker = PageViewState{}.marker;
        UpdateScrollBars();
    }));
    // User Preferences may have changed the scroll units and line sizes.
    m_connections.Keep(
        n.ConnectKey("Config.ImportantChange", false, [this](const std::string&) { UpdateScrollBars(); }));
    m_connections.Keep(n.ConnectKey("Zoom.Scale", false, [this](const std::string&) {
        UpdateScrollBars();
        Invalidate(true);
    }));
    // The player announces from its own thread: only the tick crosses over.
    m_connections.Keep(n.ConnectKey("Play.Tick", false, [this](const std::string& value) {
        try {
            PostPlayTick(std::stoi(value));
        } catch (const std::exception&) {
            // Not a tick: nothing to follow.
        }
    }));
    m_connections.Keep(n.ConnectPlayerStatus([this](PlayerStatus status) {
        if (status != PlayerStatus::Stopped) return;
        ++m_playStops;
        QMetaObject::invokeMethod(
            this, [this] { OnPlayerStopped(); }, Qt::AutoConnection);
    }));
    m_connections.Keep(n.ConnectKey("Play.Finish", false, [this](const std::string& value) {
        try {
            SetPlayTrackerPosBP(std::stoi(value));
        } catch (const std::exception&) {}
        HidePlayTracker();
    }));
    m_connections.Keep(n.ConnectKey("Context.ShowHandles", true, [this](const std::string& value) {
        WithClientDc([&](platform::Dc& dc) {
            if (value == "true") {
                ShowHandles(dc);
            } else {
                HideHandles(dc);
            }
        });
    }));
    m_connections.Keep(n.ConnectPersistable(
        [this](ActionType action, const IPersistable* object) { OnSelectionChange(action, object); }));
    m_connections.Keep(n.ConnectSignal(SignalType::BeforePaint, [this] {
        HidePlayTracker();
        ++m_drawSuspendCount;
        if (m_markerShown) {
            HideMarker();
            ++m_markerHideCount;
        }
    }));
    m_connections.Keep(n.ConnectSignal(SignalType::AfterPaint, [this] {
        --m_drawSuspendCount;
        if (m_markerHideCount >= 1) {
            PlaceMarker(m_markerPoint);
            --m_markerHideCount;
        }
    }));
    m_connections.Keep(n.ConnectKey("PageWindow.Scroll", false, [this](const std::string& value) {
        if (value == "start") {
            HidePlayTracker();
            ++m_drawSuspendCount;
        } else if (value == "finish") {
            --m_drawSuspendCount;
        }
    }));
}

geom::Size<int> PageWindow::PaperSize() const
{
    const auto* page = m_context.PageGeometry().GetPageSize();
    return page ? page->GetPaperSize() : geom::Size<int>{};
}

int PageWindow::Resolution() const { return std::max(1, logicalDpiX()); }

geom::Size<int> PageWindow::ViewportExtent() const
{
    const auto paper = PaperSize();
    const double scale =
        static_cast<double>(Resolution()) / kPageUnitsPerInch * m_context.ViewSettings().GetZoomScale();
    return {RoundToInt(paper.cx * scale), RoundToInt(paper.cy * scale)};
}

QPoint PageWindow::ScrollPosition() const
{
    return {horizontalScrollBar()->value() * m_scrollUnits.x(), verticalScrollBar()->value() * m_scrollUnits.y()};
}

void PageWindow::ScrollToPixels(QPoint pixels)
{
    horizontalScrollBar()->setValue(RoundToInt(static_cast<double>(pixels.x()) / m_scrollUnits.x()));
    verticalScrollBar()->setValue(RoundToInt(static_cast<double>(pixels.y()) / m_scrollUnits.y()));
}

void PageWindow::SetupDC(platform::Dc& dc) const
{
    switch (dc.GetTechnology()) {
    case platform::Technology::RasterPrinter:
        SetupPrinterDC(dc);
        break;
    case platform::Technology::Metafile:
        SetupMetafileDC(dc);
        break;
    default:
        SetupScreenDC(dc);
        break;
    }
}

std::optional<PageWindow::ScreenMapping> PageWindow::CurrentScreenMapping() const
{
    const auto paper = PaperSize();
    const auto extent = ViewportExtent();
    // A page of no size has no mapping; drawing on it then draws nothing.
    if (paper.cx <= 0 || paper.cy <= 0 || extent.cx <= 0 || extent.cy <= 0) return std::nullopt;
    ScreenMapping mapping{paper, extent, {}, {}};
    const double margin = (viewport()->width() - extent.cx) * 0.5;
    // A page narrower than the window stands in its middle.
    if (margin > 0) mapping.windowOrg = {-RoundToInt(static_cast<double>(paper.cx) / extent.cx * margin), 0};
    const QPoint scroll = ScrollPosition();
    mapping.viewportOrg = {-scroll.x(), -scroll.y()};
    return mapping;
}

void PageWindow::ApplyScreenMapping(platform::Dc& dc, const ScreenMapping& mapping)
{
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetWindowExt(mapping.paper);
    dc.SetViewportExt(mapping.extent);
    dc.SetWindowOrg(mapping.windowOrg);
    dc.SetViewportOrg(mapping.viewportOrg);
}

void PageWindow::SetupScreenDC(platform::Dc& dc) const
{
    if (const auto mapping = CurrentScreenMapping()) ApplyScreenMapping(dc, *mapping);
}

void PageWindow::SetupPrinterDC(platform::Dc& dc) const
{
    const auto paper = PaperSize();
    const auto resolution = dc.GetResolution();
    geom::Size<int> extent{RoundToInt(static_cast<double>(paper.cx * resolution.cx) / kPageUnitsPerInch),
                           RoundToInt(static_cast<double>(paper.cy * resolution.cy) / kPageUnitsPerInch)};
    if (extent.cx == 0) extent = {10000, 10000};
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetWindowExt(paper);
    dc.SetViewportExt(extent);
}

void PageWindow::SetupMetafileDC(platform::Dc& dc) const
{
    const auto paper = PaperSize();
    geom::Size<int> millimetres{210, 297};
    if (auto config = m_context.Services().GetConfig()) {
        if ((config->GetInt("MetaFile.SizeMethod", 2) & 2) != 0) {
            millimetres = {RoundToInt(paper.cx / 50.0), RoundToInt(paper.cy / 50.0)};
        } else {
            millimetres = {config->GetInt("MetaFile.PageSizeMM.x", 210), config->GetInt("MetaFile.PageSizeMM.y", 297)};
        }
    }
    dc.SetMapMode(platform::MapMode::Anisotropic);
    dc.SetWindowExt({millimetres.cx * 50, millimetres.cy * 50});
    // The page fills the metafile's picture frame, whatever size that was given.
    if (const auto frame = dc.GetDeviceSize(); frame.cx > 0 && frame.cy > 0) dc.SetViewportExt(frame);
}

void PageWindow::UpdateScrollBars()
{
    const QPoint pixels = ScrollPosition();
    bool track = true;
    if (const auto flags = m_context.Services().GetControlFlags()) {
        // A unit below one pixel would never move the page.
        m_scrollUnits = {std::max(1, flags->scrollerUnits.x), std::max(1, flags->scrollerUnits.y)};
        // Only the size counts: an arrow or a wheel that moved the page away
        // from where it points (the stored -2 across) is plainly wrong.
        m_scrollLines = {std::abs(flags->scrollerLine.x), std::abs(flags->scrollerLine.y)};
        track = flags->scrollerUseTrackMode;
    }
    const auto extent = ViewportExtent();
    const QSize client = viewport()->size();
    const auto units = [](int length, int unit) { return (std::max(0, length) + unit - 1) / unit; };
    horizontalScrollBar()->setRange(0, units(extent.cx - client.width(), m_scrollUnits.x()));
    verticalScrollBar()->setRange(0, units(extent.cy - client.height(), m_scrollUnits.y()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width() / m_scrollUnits.x()));
    verticalScrollBar()->setPageStep(std::max(1, client.height() / m_scrollUnits.y()));
    horizontalScrollBar()->setSingleStep(m_scrollLines.x());
    verticalScrollBar()->setSingleStep(m_scrollLines.y());
    horizontalScrollBar()->setTracking(track);
    verticalScrollBar()->setTracking(track);
    // A change of unit keeps the page where it stood.
    if (pixels != ScrollPosition()) ScrollToPixels(pixels);
}

void PageWindow::AddDirty(QRegion& area, const QRect& deviceRect)
{
    // Past a few rectangles the paint covers the one around them all; kept as
    // that one, the region does not grow by a rectangle per part of an edit
    // that moves thousands (each addition would cost a pass over them all).
    if (area.rectCount() < kMostSeparateRects) {
        area |= deviceRect;
    } else {
        area = area.boundingRect() | deviceRect;
    }
}

void PageWindow::MarkDirty(const QRect& deviceRect)
{
    const QRect clipped = deviceRect & viewport()->rect();
    if (clipped.isEmpty()) return;
    const bool separate = m_dirty.rectCount() < kMostSeparateRects;
    AddDirty(m_dirty, clipped);
    viewport()->update(separate ? clipped : m_dirty.boundingRect());
}

void PageWindow::Invalidate(bool /*erase*/)
{
    // Every repaint covers its area whole, so erasing first changes nothing.
    MarkDirty(viewport()->rect());
}

platform::Dc* PageWindow::MappingDc()
{
    // Only the mapping is needed. A device context of the back buffer would
    // fail while another one draws on it (taking handles off as the handle
    // key is handled, say), and the area would never be painted again. One
    // measuring context serves every call: an edit of many objects asks for
    // each of their parts.
    if (!m_mappingDc || m_mappingResolution != Resolution()) {
        m_mappingDc = MakeMeasureDc();
        m_mappingResolution = Resolution();
    }
    return m_mappingDc.get();
}

void PageWindow::InvalidateLogicalRect(const geom::Rect<int>& rect)
{
    if (m_invalidationHolds > 0) {
        m_heldRects.push_back(rect);
        return;
    }
    auto* dc = MappingDc();
    if (dc == nullptr) return;
    const int saved = dc->SaveDc();
    const auto restore = gsl::finally([dc, saved] { dc->RestoreDc(saved); });
    SetupDC(*dc);
    const auto a = dc->LPtoDP({rect.left, rect.top});
    const auto b = dc->LPtoDP({rect.right, rect.bottom});
    if (a && b) MarkDirty(QRect(QPoint(a->x, a->y), QPoint(b->x, b->y)).normalized().adjusted(-1, -1, 1, 1));
}

void PageWindow::HoldInvalidation() { ++m_invalidationHolds; }

void PageWindow::ReleaseInvalidation()
{
    if (m_invalidationHolds == 0 || --m_invalidationHolds > 0 || m_heldRects.empty()) return;
    MarkHeldDirty(std::exchange(m_heldRects, {}));
}

void PageWindow::MarkHeldDirty(const std::vector<geom::Rect<int>>& held)
{
    if (auto* dc = MappingDc()) AddHeld(*dc, held, m_dirty);
}

void PageWindow::AddHeld(platform::Dc& dc, std::vector<geom::Rect<int>> held, QRegion& area)
{
    // Past a few rectangles the repaint covers the one around them all: that
    // one is found on the page, and only it is mapped.
    if (held.size() > static_cast<std::size_t>(kMostSeparateRects)) {
        geom::Rect<int> around = held.front().Normalized();
        for (const auto& rect : held) {
            const auto r = rect.Normalized();
            around = {std::min(around.left, r.left), std::min(around.top, r.top), std::max(around.right, r.right),
                      std::max(around.bottom, r.bottom)};
        }
        held = {around};
    }
    const int saved = dc.SaveDc();
    const auto restore = gsl::finally([&dc, saved] { dc.RestoreDc(saved); });
    SetupDC(dc);
    const QRect window = viewport()->rect();
    QRegion added;
    for (const auto& rect : held) {
        const auto a = dc.LPtoDP({rect.left, rect.top});
        const auto b = dc.LPtoDP({rect.right, rect.bottom});
        if (!a || !b) continue;
        const QRect clipped =
            QRect(QPoint(a->x, a->y), QPoint(b->x, b->y)).normalized().adjusted(-1, -1, 1, 1) & window;
        if (clipped.isEmpty()) continue;
        AddDirty(area, clipped);
        added |= clipped;
    }
    if (!added.isEmpty()) viewport()->update(added);
}

void PageWindow::WithClientDc(const std::function<void(platform::Dc&)>& draw)
{
    // Drawing asked for while a client device context is open (a tool that
    // zooms or moves the marker from its mouse handler) goes on the open one:
    // the buffer takes one painter at a time.
    if (m_clientDc != nullptr) {
        SetupDC(*m_clientDc);
        draw(*m_clientDc);
        return;
    }
    if (m_buffer.size() != viewport()->size()) {
        m_buffer = QImage(viewport()->size(), QImage::Format_RGB32);
        m_buffer.fill(kWindowBackground);
        Invalidate(false);
    }
    if (m_buffer.isNull()) return;
    std::optional<geom::Rect<int>> drawn;
    {
        platform::qt::ImageDc dc(m_buffer, {Resolution(), Resolution()});
        if (!dc.IsValid()) return;
        SetupDC(dc);
        m_clientDc = &dc;
        const auto closed = gsl::finally([this] { m_clientDc = nullptr; });
        draw(dc);
        drawn = dc.GetDrawnBounds();
    }
    if (!drawn) return;
    const QRect area = DeviceRect(*drawn);
    viewport()->update(area);
    if (m_movingHeld) m_drawnWhileHeld |= area;
}

void PageWindow::RepaintDrawnWhileHeld()
{
    if (!m_leftButtonHeld && !m_drawnWhileHeld.isEmpty()) MarkDirty(std::exchange(m_drawnWhileHeld, QRect()));
}

void PageWindow::DrawOnPage(const std::function<void(platform::Dc&)>& draw)
{
    WithTrackerLifted([&] { WithClientDc(draw); });
}

void PageWindow::UpdateWindow()
{
    PaintPending();
    viewport()->update();
}

void PageWindow::ShowDrawnNow()
{
    if (m_clientDc == nullptr) return;
    if (const auto drawn = m_clientDc->GetDrawnBounds()) viewport()->repaint(DeviceRect(*drawn));
}

void PageWindow::ShowBusyCursor(bool busy)
{
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

namespace {

// A device context over an image of its own, so that it can outlive the call
// that made it; the image only carries the mapping, nothing is shown.
struct MeasureImage {
    QImage image{1, 1, QImage::Format_RGB32};
};

class MeasureDc : private MeasureImage, public platform::qt::ImageDc {
public:
    explicit MeasureDc(int resolution) : ImageDc(image, {resolution, resolution}) {}
};

} // namespace

std::unique_ptr<platform::Dc> PageWindow::MakeMeasureDc() const
{
    auto dc = std::make_unique<MeasureDc>(Resolution());
    if (!dc->IsValid()) return nullptr;
    SetupDC(*dc);
    return dc;
}

std::optional<geom::Rect<int>> PageWindow::MeasureTextBox(const LogFont& font, std::string_view text) const
{
    // Measured device-independently, so a text's box is the same on the
    // screen, on paper and in a metafile.
    const platform::qt::QtTextMeasure measure;
    const auto size = measure.GetTextExtent(font, text);
    const int descent = measure.GetTextMetrics(font).descent;
    return geom::Rect<int>{0, descent - size.cy, size.cx, descent};
}

std::optional<geom::Rect<int>> PageWindow::InkBox(const geom::Rect<int>& area,
                                                  const std::function<void(platform::Dc&)>& draw) const
{
    const auto mapping = CurrentScreenMapping();
    if (!mapping) return std::nullopt;
    QImage scale(1, 1, QImage::Format_RGB32);
    platform::qt::ImageDc window(scale, {Resolution(), Resolution()});
    ApplyScreenMapping(window, *mapping);
    const auto a = window.LPtoDP(area.TopLeft());
    const auto b = window.LPtoDP(area.BottomRight());
    if (!a || !b) return std::nullopt;
    // Only what the window shows can be clicked; a pixel more each way takes
    // in an antialiased edge.
    const QRect pixels =
        QRect(QPoint(a->x, a->y), QPoint(b->x, b->y)).normalized().adjusted(-1, -1, 1, 1) & viewport()->rect();
    if (pixels.isEmpty()) return geom::Rect<int>{};
    const QRect ink = InkedPixels(Picture(pixels, *mapping, draw), kWindowBackground);
    if (ink.isEmpty()) return geom::Rect<int>{};
    const QRect onWindow = ink.translated(pixels.topLeft());
    const auto from = window.DPtoLP({onWindow.left(), onWindow.top()});
    const auto to = window.DPtoLP({onWindow.right() + 1, onWindow.bottom() + 1});
    if (!from || !to) return std::nullopt;
    return geom::Rect<int>{from->x, from->y, to->x, to->y}.Normalized();
}

QImage PageWindow::Picture(const QRect& pixels, ScreenMapping mapping,
                           const std::function<void(platform::Dc&)>& draw) const
{
    QImage picture(pixels.size(), QImage::Format_RGB32);
    picture.fill(kWindowBackground);
    mapping.viewportOrg = {mapping.viewportOrg.x - pixels.left(), mapping.viewportOrg.y - pixels.top()};
    {
        // Painting ends with the device, and only then the picture holds it all.
        platform::qt::ImageDc dc(picture, {Resolution(), Resolution()});
        ApplyScreenMapping(dc, mapping);
        draw(dc);
    }
    return picture;
}

const QImage& PageWindow::BackBuffer()
{
    PaintPending();
    return m_buffer;
}

void PageWindow::PaintPending(const std::vector<geom::Rect<int>>& held)
{
    // A paint waits while a client device context holds the buffer; the
    // window's next paint event does it.
    if (m_clientDc != nullptr) {
        MarkHeldDirty(held);
        return;
    }
    if (m_buffer.size() != viewport()->size()) {
        m_buffer = QImage(viewport()->size(), QImage::Format_RGB32);
        m_dirty = viewport()->rect();
    }
    if (m_buffer.isNull()) MarkHeldDirty(held);
    if ((m_dirty.isEmpty() && held.empty()) || m_buffer.isNull()) return;
    Paint(std::exchange(m_dirty, QRegion()), held);
}

namespace {

void OpenPaintDc(std::optional<platform::qt::ImageDc>& dc, QImage& buffer, int resolution)
{
    dc.emplace(buffer, geom::Size<int>{resolution, resolution});
    // The area is known: the window updates it whatever is drawn in it.
    dc->KeepDrawnBounds(false);
}

} // namespace

void PageWindow::Paint(const QRegion& dirty, const std::vector<geom::Rect<int>>& held)
{
    m_notifier.Notify(SignalType::BeforePaint);
    // A page just built changes everywhere, and each rectangle costs a look
    // over the page's parts: a rebuilt page, or many places, are painted as
    // the one rectangle around them; a large one in bands on several threads.
    const bool rebuilt = BuildPageIfAsked();
    m_lastPaintBands = 1;
    std::optional<platform::qt::ImageDc> dc;
    OpenPaintDc(dc, m_buffer, Resolution());
    // The places an edit held are mapped on the device that paints them.
    QRegion area = dirty;
    if (!held.empty()) {
        auto* mapping = dc->IsValid() ? &*dc : MappingDc();
        if (mapping != nullptr) AddHeld(*mapping, held, area);
    }
    const bool asOne = rebuilt || area.rectCount() > kMostSeparateRects;
    // A band paints on a device of its own: this one is closed first.
    if (!rebuilt && (asOne || area.rectCount() == 1) && BandCount(area.boundingRect()) >= 2) {
        dc.reset();
        if (!PaintInBands(area.boundingRect())) OpenPaintDc(dc, m_buffer, Resolution());
    }
    if (dc && dc->IsValid() && !area.isEmpty()) {
        if (asOne) {
            PaintRect(*dc, area.boundingRect(), rebuilt);
        } else {
            for (const QRect& rect : area) PaintRect(*dc, rect, false);
        }
    }
    dc.reset();
    m_notifier.Notify(SignalType::AfterPaint);
}

bool PageWindow::BuildPageIfAsked()
{
    const auto paper = PaperSize();
    if (DisplayListOf(m_context) == nullptr || paper.cx <= 0 || paper.cy <= 0) return false;
    auto* dc = MappingDc();
    if (dc == nullptr) return false;
    const int saved = dc->SaveDc();
    const auto restore = gsl::finally([dc, saved] { dc->RestoreDc(saved); });
    SetupDC(*dc);
    if (!m_updater.UpdatePage(*dc)) return false;
    NotifyCursorLocation(m_state.current);
    return true;
}

void PageWindow::ApplyPageChanges()
{
    HoldInvalidation();
    const auto release = gsl::finally([this] { ReleaseInvalidation(); });
    m_updater.FinishEdit();
}

void PageWindow::AsOneEdit(const std::function<void()>& handle)
{
    HoldInvalidation();
    const auto paint = gsl::finally([this] {
        if (m_invalidationHolds != 1 || m_heldRects.empty()) {
            ReleaseInvalidation();
            return;
        }
        // The places are mapped as they are painted, at once.
        --m_invalidationHolds;
        PaintPending(std::exchange(m_heldRects, {}));
    });
    m_updater.HoldFinishRequest();
    const auto finish = gsl::finally([this] {
        if (m_updater.ReleaseFinishRequest()) m_updater.FinishEdit();
    });
    handle();
}

void PageWindow::PaintRect(platform::Dc& dc, const QRect& deviceRect, bool rebuilt)
{
    // Each rectangle starts from the device's own units and no clip.
    const int saved = dc.SaveDc();
    const auto restore = gsl::finally([&dc, saved] { dc.RestoreDc(saved); });
    dc.FillRect({deviceRect.left(), deviceRect.top(), deviceRect.right() + 1, deviceRect.bottom() + 1},
                platform::Brush::White());
    SetupDC(dc);
    const auto a = dc.DPtoLP({deviceRect.left(), deviceRect.top()});
    const auto b = dc.DPtoLP({deviceRect.right() + 1, deviceRect.bottom() + 1});
    auto* list = DisplayListOf(m_context);
    auto* layout = LayoutOf(m_context);
    const auto paper = PaperSize();
    if (!a || !b || list == nullptr || paper.cx <= 0 || paper.cy <= 0) return;
    const geom::Rect<int> logical{a->x, a->y, b->x, b->y};
    dc.SelectClipRect(logical);
    const auto ruler = layout ? layout->GetCurrentRuler() : nullptr;
    const auto oldPen = dc.SelectPen(platform::Pen::Null());
    dc.FillRect({0, 0, paper.cx, paper.cy}, platform::Brush::Solid(m_context.ViewSettings().GetMarginColour()));
    if (const auto* page = m_context.PageGeometry().GetPageSize()) {
        const auto m = page->GetMargins();
        dc.FillRect({m.left, m.top, paper.cx - m.right, paper.cy - m.bottom},
                    platform::Brush::Solid(m_context.ViewSettings().GetPageColour()));
    }
    dc.SelectPen(oldPen);
    list->ShowObjects(dc, PartsReach(dc, deviceRect).value_or(logical));
    if (!rebuilt && layout) layout->SetCurrentRuler(ruler);
}

std::optional<geom::Rect<int>> PageWindow::PartsReach(const platform::Dc& dc, const QRect& deviceRect)
{
    const auto a = dc.DPtoLP({deviceRect.left() - 1, deviceRect.top() - 1});
    const auto b = dc.DPtoLP({deviceRect.right() + 2, deviceRect.bottom() + 2});
    if (!a || !b) return std::nullopt;
    return geom::Rect<int>{a->x, a->y, b->x, b->y}.Normalized();
}

void PageWindow::DoPage(platform::Dc& dc)
{
    m_updater.BuildPage(dc);
    NotifyCursorLocation(m_state.current);
}

void PageWindow::NotifyCursorLocation(const ScoreCoord& pos) const
{
    CursorLocation location;
    location.page = m_context.ViewSettings().GetCurrentPage();
    if (const auto flags = m_context.Services().GetControlFlags()) location.isDrum = flags->drumMode;
    location.tick = pos.tick;
    if (const auto stave = pos.stave.lock()) location.staveName = ViewOf(*stave).GetName();
    location.displayPitch = pos.pitch;
    m_notifier.Notify(MessageType::CursorLocation, location);
}

void PageWindow::paintEvent(QPaintEvent* event)
{
    PaintPending();
    QPainter painter(viewport());
    for (const QRect& rect : event->region()) painter.drawImage(rect, m_buffer, rect);
}

void PageWindow::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    Invalidate(true);
}

void PageWindow::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    m_notifier.Notify("PageWindow.Scroll", "start");
    Invalidate(false);
    m_notifier.Notify("PageWindow.Scroll", "finish");
}

} // namespace qs
