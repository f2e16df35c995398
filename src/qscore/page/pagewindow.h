#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "common/actiontype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscleancore/keptconnections.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/display/ipagesurface.h"
#include "qscore/program/pageupdater.h"

namespace platform {
class BandPool;
class Dc;
namespace qt {
class ImageDc;
} // namespace qt
} // namespace platform

namespace qs {

class INotifier;
class IPersistable;
class IQSContext;
class Stave;
struct PageViewState;
struct ScoreCoord;

// The window that shows one page of the song and hands the mouse to the
// current tool. The page is painted into a back buffer the size of the
// window; marks drawn over it outside painting (insertion marker, handles,
// guides, play tracker) go into the same buffer, not-XOR where drawing them
// again must take them away, and a paint only copies the buffer to the screen.
class PageWindow : public QAbstractScrollArea, public IPageWindow, public IPageSurface {
    Q_OBJECT

public:
    // Registers itself with the context as its page window and as the display
    // list's surface; the context and notifier outlive it.
    PageWindow(IQSContext& context, INotifier& notifier, QWidget* parent = nullptr);
    ~PageWindow() override;

    // IPageWindow
    void Invalidate(bool erase) override;
    void DrawHorizontalGuide(int y) override;
    void DrawVerticalGuide(int x) override;
    void DrawOnPage(const std::function<void(platform::Dc&)>& draw) override;
    [[nodiscard]] std::unique_ptr<platform::Dc> MakeMeasureDc() const override;
    [[nodiscard]] std::optional<geom::Rect<int>> MeasureTextBox(const LogFont& font,
                                                                std::string_view text) const override;
    void UpdateWindow() override;
    void ShowDrawnNow() override;
    void ShowBusyCursor(bool busy) override;

    // IPageSurface
    void InvalidateAll() override { Invalidate(false); }
    void InvalidateLogicalRect(const geom::Rect<int>& rect) override;
    void UnHighlightHandle(geom::Point<int> position) override;
    [[nodiscard]] geom::Rect<int> HandleBox(geom::Point<int> position) const override;
    void DrawHandle(platform::Dc& dc, geom::Point<int> position, Colour colour) override;
    void ShowHandles(platform::Dc& dc) override;
    [[nodiscard]] std::optional<geom::Rect<int>> InkBox(const geom::Rect<int>& area,
                                                        const std::function<void(platform::Dc&)>& draw) const override;

    // While held, invalidated areas are only gathered; the release maps them
    // with one mapping and asks for one repaint. An edit of thousands of
    // objects invalidates a few rectangles for each.
    void HoldInvalidation();
    void ReleaseInvalidation();

    // Page mapping, chosen by the device's technology.
    void SetupDC(platform::Dc& dc) const;
    void SetupScreenDC(platform::Dc& dc) const;
    void SetupPrinterDC(platform::Dc& dc) const;
    void SetupMetafileDC(platform::Dc& dc) const;
    // Lays out the current page and rebuilds its display objects for the device.
    void DoPage(platform::Dc& dc);
    // What brings the page this window shows up to date with the song.
    [[nodiscard]] PageUpdater& Updater() { return m_updater; }
    void NotifyCursorLocation(const ScoreCoord& pos) const;

    // Zoom.
    void CmZoomPage();
    void CmZoomPageWidth();
    void CmZoomOut();
    void ZoomIn() override;
    void ZoomWindow(geom::Rect<int> rect) override;

    // Insertion marker, handles and play tracker.
    void PlaceMarker(geom::Point<int> point) override;
    void HideMarker() override;
    void MoveMarker(geom::Point<int> point) override;
    void SetMarkerAtPoint(geom::Point<int> point, const std::shared_ptr<const Stave>& stave) override;
    void SetMarkerPosBP(Tick tick, DisplayPitch pitch, const std::shared_ptr<const Stave>& stave);
    void MarkerNext() override;
    void MarkerPrevious() override;
    // Half a staff space up or down on the marker's line.
    void MarkerUp();
    void MarkerDown();
    // The current tool takes a click at the marker, as though the user clicked there.
    void ClickAtMarker();
    // One window's height up (-1) or down (1).
    void ScrollPage(int direction);
    void HideHandles(platform::Dc& dc);
    void HighlightHandle(platform::Dc& dc, geom::Point<int> point);
    void SetPlayTrackerPosBP(Tick tick);
    void HidePlayTracker();
    // May be called on any thread: the newest tick is kept and one call on the
    // window's own thread moves the tracker to it.
    void PostPlayTick(Tick tick);
    // A stopped run takes its tracker off the page.
    void OnPlayerStopped();

    [[nodiscard]] bool IsMarkerShown() const { return m_markerShown; }
    [[nodiscard]] geom::Point<int> GetMarkerPoint() const override { return m_markerPoint; }
    [[nodiscard]] bool IsTrackerDrawn() const { return m_trackerDrawn; }
    [[nodiscard]] geom::Rect<int> GetTrackerRect() const { return m_trackerRect; }
    // The picture of the window as it stands, with every change painted in.
    [[nodiscard]] const QImage& BackBuffer();
    // How far the page is scrolled, in device pixels: the scroll bars count in
    // the scroll units of the settings.
    [[nodiscard]] QPoint ScrollPosition() const;
    // Scrolls so that the page's device pixel point stands at the window's top left.
    void ScrollToPixels(QPoint pixels);
    // Device pixels per inch the page is mapped with.
    [[nodiscard]] int Resolution() const;
    // The threads a large repaint is painted with at once, this one included;
    // 1 paints everything on this thread. Starts as the machine allows
    // (platform::BandPool::ThreadsForPaint).
    void SetPaintThreads(int threads);
    // The bands the last repaint was painted in; 1 when on this thread alone.
    [[nodiscard]] int LastPaintBands() const { return m_lastPaintBands; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The mouse leaving the page for a scroll bar leaves the window's own
    // area no less than leaving the window: the page itself is told.
    bool viewportEvent(QEvent* event) override;

private:
    void SetupWindow();
    void ConnectListeners();
    // Paints what was invalidated into the back buffer, with the logical
    // places an edit held.
    void PaintPending(const std::vector<geom::Rect<int>>& held = {});
    // Paints each rectangle of the area on its own: an edit's old and new
    // places are repainted, not everything between them.
    void Paint(const QRegion& dirty, const std::vector<geom::Rect<int>>& held);
    // A page just built keeps the line its building left current.
    void PaintRect(platform::Dc& dc, const QRect& deviceRect, bool rebuilt);
    // Where the parts lie that a repaint of the device rectangle draws, in
    // logical units on the mapped device: a pixel past it on every side, as
    // a part's antialiased edge reaches a pixel past its box.
    [[nodiscard]] static std::optional<geom::Rect<int>> PartsReach(const platform::Dc& dc, const QRect& deviceRect);
    // The page built, when it is to be, before any of it is painted; true when it was.
    bool BuildPageIfAsked();
    // The parts of what the last edit changed are made again, and their
    // places repainted together.
    void ApplyPageChanges();
    // Runs a tool's handling of the mouse as one edit: what it changed is
    // applied as it returns, not on a later call, and the places to repaint
    // are painted at once, mapped together on the device that paints them.
    void AsOneEdit(const std::function<void()>& handle);
    // Paints a large rectangle as horizontal bands of the buffer, one on this
    // thread and the others on the band pool's, while this thread waits;
    // false, with nothing drawn, where the rectangle is small, the page is
    // still to be built, or a part on it cannot be drawn beside another thread.
    bool PaintInBands(const QRect& deviceRect);
    // The bands a rectangle would be painted in; under 2 paints it on this thread.
    [[nodiscard]] int BandCount(const QRect& deviceRect) const;
    void UpdateScrollBars();
    [[nodiscard]] bool RightButtonSetsPointer() const;
    // Scroll-bar units a wheel turn of the delta moves with the line size.
    [[nodiscard]] static int WheelSteps(int delta, int lineSize, int& remainder);
    [[nodiscard]] geom::Size<int> ViewportExtent() const;
    [[nodiscard]] geom::Size<int> PaperSize() const;
    // Scales the page so that its length in page units fills the window's
    // length in pixels, and shows it from its top left corner.
    void ZoomToFit(int pageUnits, int clientPixels);
    // Zooms to the shown area narrowed (step 1) or widened (step -1) at each
    // side by the zoom increment.
    void ZoomByIncrement(int step);
    void MarkDirty(const QRect& deviceRect);
    // Paints what tools drew as the mouse moved with the left button held
    // afresh from the page's parts, once it is let go: a drag image drawn
    // over the page and taken off again leaves no trace where a repaint came
    // between its two drawings or where its ink blended with what lay under it.
    void RepaintDrawnWhileHeld();
    // Adds the rectangle to the area to repaint; the caller asks for the repaint.
    static void AddDirty(QRegion& area, const QRect& deviceRect);
    // Maps held logical places to the window on the device, adds them to the
    // area and asks for their repaint.
    void AddHeld(platform::Dc& dc, std::vector<geom::Rect<int>> held, QRegion& area);
    // The held places added to what waits for the next paint, on the mapping context.
    void MarkHeldDirty(const std::vector<geom::Rect<int>>& held);
    // The mapping of logical page units to the window, on the kept measuring context.
    platform::Dc* MappingDc();
    // The screen's mapping, worked out on the window's thread so that a band
    // on another thread can take it without asking the widgets.
    struct ScreenMapping {
        geom::Size<int> paper;
        geom::Size<int> extent;
        // Set on every device it maps: a device mapped before, when the page
        // stood narrower than the window, keeps no origin of that time.
        geom::Point<int> windowOrg;
        geom::Point<int> viewportOrg;
    };
    [[nodiscard]] std::optional<ScreenMapping> CurrentScreenMapping() const;
    static void ApplyScreenMapping(platform::Dc& dc, const ScreenMapping& mapping);
    // A blank picture of the window's pixels with the drawing on it, mapped
    // as the window shows the page.
    [[nodiscard]] QImage Picture(const QRect& pixels, ScreenMapping mapping,
                                 const std::function<void(platform::Dc&)>& draw) const;
    // Runs the drawing on a client device context of the back buffer and
    // shows what it drew.
    void WithClientDc(const std::function<void(platform::Dc&)>& draw);
    void MouseButton(QMouseEvent* event, bool doubleClick);
    // Runs the handler on a client device context with the event's point in
    // page units and its key flags; a point that does not convert is logged
    // and reaches no handler.
    void AtMousePoint(const QMouseEvent& event,
                      const std::function<void(platform::Dc&, geom::Point<int>, unsigned)>& handle);
    [[nodiscard]] static unsigned KeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    void DrawMarker(platform::Dc& dc) const;
    void DrawPlayTracker(platform::Dc& dc) const;
    // Runs a tool's drawing with the play tracker off the page and draws it
    // again after, unless the drawing moved or hid it or play stopped. A
    // tool keeps the pixels under its image to put them back: kept with the
    // tracker's line in them, they would draw the line again where the
    // tracker had already left.
    void WithTrackerLifted(const std::function<void()>& draw);
    void DrawGuide(geom::Point<int> from, geom::Point<int> to);
    void OnSelectionChange(ActionType action, const IPersistable* object);
    [[nodiscard]] bool InBulkEdit() const;
    void RepaintSelectionOnce();
    // The tick the marker and tracker may go to; empty at or past the song's end.
    [[nodiscard]] std::optional<Tick> AcceptedTick(Tick tick) const;
    void ShowPageOfTick(Tick tick);
    // Scrolls so that the point stands inside the window; true when it scrolled.
    bool ScrollIntoView(geom::Point<int> point);
    [[nodiscard]] int DeviceLength(int pixels) const;
    // Ticks of one marker step: the ruler division scaled by the division factor, at least 1.
    [[nodiscard]] Tick MarkerStep() const;
    void MoveMarkerVertically(int direction);

    IQSContext& m_context;
    INotifier& m_notifier;
    PageViewState& m_state;
    PageUpdater m_updater;
    QImage m_buffer;
    QRegion m_dirty;
    // The measuring context that maps invalidated areas to the window, and the
    // resolution it was made for.
    std::unique_ptr<platform::Dc> m_mappingDc;
    int m_mappingResolution{0};
    // Invalidated logical areas gathered while the invalidation is held.
    std::vector<geom::Rect<int>> m_heldRects;
    int m_invalidationHolds{0};
    // Device pixels in one scroll-bar unit, and the line sizes in units.
    QPoint m_scrollUnits{1, 1};
    QPoint m_scrollLines{2, 2};
    // What a fine wheel turned short of a whole unit, kept for its next turn.
    QPoint m_wheelRemainder{};
    // The left button went down on the page and its release has not come yet.
    bool m_leftButtonHeld{false};
    // What tools drew straight on the page as the mouse moved with the left
    // button held (a drag image, a band), and whether it moves so now.
    QRect m_drawnWhileHeld;
    bool m_movingHeld{false};
    // The client device context open on the buffer, while one is.
    platform::qt::ImageDc* m_clientDc{nullptr};

    geom::Point<int> m_markerPoint{};
    bool m_markerShown{false};
    int m_markerHideCount{0};
    geom::Rect<int> m_trackerRect{};
    bool m_trackerShown{false};
    bool m_trackerDrawn{false};
    int m_drawSuspendCount{0};
    int m_minTrackerTickInterval{60};
    Tick m_trackerTick{0};

    std::atomic<Tick> m_postedTick{0};
    std::atomic<bool> m_tickQueued{false};
    // Counts the runs the player stopped: a position posted before a stop
    // must not draw the tracker again after it.
    std::atomic<int> m_playStops{0};

    int m_paintThreads{1};
    int m_lastPaintBands{1};
    // Made at the first repaint in bands, with a thread for each band but this thread's.
    std::unique_ptr<platform::BandPool> m_bandPool;

    KeptConnections m_connections;
};

} // namespace qs
