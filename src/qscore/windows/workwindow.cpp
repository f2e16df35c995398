/*
 * Lays out the page window and floats the palettes above it, keeping them in the order of the
 * palette table. That sorted list is what signals, title lookup and stacking work on. Layout is
 * restored and saved per palette under keys beginning with "Layout.", holding visibility and two
 * corners. Toggling changes and stores visibility at once, while cascading only moves the palettes
 * that are shown.
 */
#include "qscore/windows/workwindow.h"

#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include <boost/signals2/connection.hpp>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/storedgeometry.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/clefpalette.h"
#include "qscore/panes/dynamicpalette.h"
#include "qscore/panes/guitartabpalette.h"
#include "qscore/panes/keysigpalette.h"
#include "qscore/panes/midieventpalette.h"
#include "qscore/panes/notepalette.h"
#include "qscore/panes/ornamentpalette.h"
#include "qscore/panes/palette.h"
#include "qscore/panes/playerpalette.h"
#include "qscore/panes/regionpalette.h"
#include "qscore/panes/restpalette.h"
#include "qscore/panes/stavepalette.h"
#include "qscore/panes/symbolpalette.h"
#include "qscore/panes/timesigpalette.h"
#include "qscore/panes/trackpalette.h"
#include "qscore/windows/palettetable.h"

namespace qs {

namespace {

// Where a palette without a place in the table goes among the others: last.
std::size_t TablePosition(const Palette& palette)
{
    // The found entry points into the table's own storage, so subtracting its start gives the
    // index. An unlisted title gets the table's size, one past the last real index.
    const auto& table = PaletteTable();
    const auto* entry = FindPaletteEntry(palette.GetTitle());
    return entry != nullptr ? static_cast<std::size_t>(entry - table.data()) : table.size();
}

std::string LayoutKey(const std::string& layoutName) { return "Layout." + layoutName; }

} // namespace

WorkWindow::WorkWindow(IQSContext& context, INotifier& notifier, IPaletteHost& host, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier),
      m_pageWindow(new PageWindow(context, notifier, this))
{
    // Only the page window goes into the layout, which has no margins or spacing, so the page
    // fills the whole window.
    setObjectName("WorkWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pageWindow);

    // --- The palettes, one line each (their order among each other is the
    // palette table's, whatever the order of these lines).
    AdoptPalette(new NotePalette(this, context, notifier, host));
    // AdoptPalette sorts as it inserts, so a new palette needs a line here, and a table entry if
    // it is to have a set place.
    AdoptPalette(new TimeSigPalette(this, context, notifier, host));
    AdoptPalette(new RestPalette(this, context, notifier, host));
    AdoptPalette(new KeySigPalette(this, context, notifier, host));
    AdoptPalette(new ClefPalette(this, context, notifier, host));
    AdoptPalette(new MidiEventPalette(this, context, notifier, host));
    AdoptPalette(new OrnamentPalette(this, context, notifier, host));
    AdoptPalette(new DynamicPalette(this, context, notifier, host));
    AdoptPalette(new RegionPalette(this, context, notifier, host));
    AdoptPalette(new PlayerPalette(this, context, notifier, host));
    AdoptPalette(new StavePalette(this, context, notifier, host));
    AdoptPalette(new TrackPalette(this, context, notifier, host));
    AdoptPalette(new SymbolPalette(this, context, notifier, host));
    AdoptPalette(new GuitarTabPalette(this, context, notifier, host));
    // --- End of the palettes.

    // Every palette hears which palette is current and which tool is, the
    // palette that caused the change included.
    m_connections.Keep(notifier.ConnectKey("QSBaseWnd.CurrentPalette", false, [this](const std::string& name) {
        // The list is read when the signal arrives, so palettes adopted after the connection was
        // made would hear it too.
        for (auto* palette : m_palettes) palette->OnSetCurrentPalette(name);
    }));
    m_connections.Keep(notifier.ConnectKey("Context.MusicTool", false, [this](const std::string& tool) {
        for (auto* palette : m_palettes) palette->OnMusicToolChanged(tool);
    }));
}

Palette* WorkWindow::FindPalette(std::string_view title) const
{
    // Titles must match exactly, and the first match wins. Callers have to handle null.
    const auto found = std::ranges::find_if(m_palettes, [title](const Palette* p) { return p->GetTitle() == title; });
    return found == m_palettes.end() ? nullptr : *found;
}

void WorkWindow::AdoptPalette(Palette* palette)
{
    // upper_bound places a palette after those of equal position, so palettes missing from the
    // table keep the order in which they were adopted. With positions 0, 2 and 5 present, a new 2
    // goes between 2 and 5.
    const auto place = std::ranges::upper_bound(m_palettes, TablePosition(*palette), {},
                                                [](const Palette* p) { return TablePosition(*p); });
    m_palettes.insert(place, palette);
    // The palettes float over the page, outside the layout, the table's last on top.
    for (auto* each : m_palettes) each->raise();
}

void WorkWindow::RestorePaletteLayout()
{
    // Titles without a palette are skipped. A title that has one must also be in the palette
    // table, because its entry is used directly for the layout name.
    const auto restore = [this](const std::vector<const char*>& titles) {
        for (const char* title : titles) {
            auto* palette = FindPalette(title);
            if (palette != nullptr) RestorePalette(*palette, FindPaletteEntry(title)->layoutName);
        }
    };
    restore(PaletteRestoreOrderBeforeStaves());
    // The stave list is filled once the staves' palette is in place, the
    // track list last.
    m_notifier.Notify(SignalType::Repaint);
    // This group has to follow the Repaint notice, and TracksChanged has to follow this group;
    // swapping them would fill the lists before their palettes are in place.
    restore(PaletteRestoreOrderAfterStaves());
    m_notifier.Notify(SignalType::TracksChanged);
}

void WorkWindow::RestorePalette(Palette& palette, const std::string& layoutName)
{
    const auto config = m_context.Services().GetConfig();
    // Without settings the palette keeps its present place and visibility.
    if (!config) return;
    const std::string key = LayoutKey(layoutName);
    // A palette with nothing stored counts as hidden, so on a first start none is shown by this
    // path.
    if (!config->GetBool(key + ".Visible", false)) {
        palette.hide();
        return;
    }
    const auto topLeft = ReadStoredPoint(*config, key, {0, 0});
    // A palette of fixed size keeps the size it has; only its top left corner is taken from the
    // settings.
    QSize size = palette.size();
    if (palette.IsResizable()) {
        const auto bottomRight =
            ReadStoredPoint(*config, key + ".BottomRight", {topLeft.x + size.width(), topLeft.y + size.height()});
        // The stored corner lies one past the last pixel, so plain subtraction gives the size:
        // left 10 and right 210 make a width of 200. A missing corner falls back to the present
        // size.
        size = QSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
    // Stored corners too close together (or crossed) give the smallest
    // palette that still shows its title bar. The place is the stored one,
    // even outside the window: Cascade Palettes brings such a palette back.
    size = size.expandedTo(palette.minimumSize()).expandedTo(Palette::GridSize(1, 0));
    palette.setGeometry(topLeft.x, topLeft.y, size.width(), size.height());
    palette.show();
}

void WorkWindow::SavePaletteLayout() const
{
    for (const char* title : PaletteSaveOrder()) {
        if (const auto* palette = FindPalette(title)) SavePalette(*palette, FindPaletteEntry(title)->layoutName);
    }
}

void WorkWindow::SavePalette(const Palette& palette, const std::string& layoutName) const
{
    const auto config = m_context.Services().GetConfig();
    if (!config) return;
    const std::string key = LayoutKey(layoutName);
    // Shown unless hidden on purpose, even while the main window itself is not on screen.
    if (palette.isHidden()) {
        // The stored corners are left as they are, so a hidden palette does not lose its last
        // saved place.
        config->SetBool(key + ".Visible", false);
        return;
    }
    const QRect place = palette.geometry();
    config->SetBool(key + ".Visible", true);
    config->SetPoint(key, {place.left(), place.top()});
    // QRect::right() and bottom() would be one less than these sums, and each save and restore
    // would then shrink the palette by a pixel.
    config->SetPoint(key + ".BottomRight", {place.left() + place.width(), place.top() + place.height()});
}

bool WorkWindow::TogglePalette(std::string_view title)
{
    auto* palette = FindPalette(title);
    const auto* entry = FindPaletteEntry(title);
    if (palette == nullptr) return false;
    // isHidden rather than isVisible, because a palette in a window that is not on screen is
    // invisible without having been hidden itself.
    const bool show = palette->isHidden();
    palette->setVisible(show);
    if (show) palette->raise();
    // Only the visibility is stored here; the corners wait for SavePaletteLayout. A palette
    // missing from the table is still toggled, but not remembered.
    if (const auto config = m_context.Services().GetConfig(); config && entry != nullptr)
        config->SetBool(LayoutKey(entry->layoutName) + ".Visible", show);
    return true;
}

void WorkWindow::CascadePalettes()
{
    // The two runs start 50 pixels apart, so their staircases lie side by side. The second run is
    // raised later and covers the first where they overlap.
    CascadeRun(PaletteCascadeFirstRun(), 50, 0);
    CascadeRun(PaletteCascadeSecondRun(), 0, 0);
}

void WorkWindow::CascadeRun(const std::vector<const char*>& titles, int x, int y) const
{
    // x and y are this run's own copies, which CascadePalette advances by reference from one title
    // to the next.
    for (const char* title : titles) CascadePalette(FindPalette(title), x, y);
}

void CascadePalette(Palette* palette, int& x, int& y)
{
    // A missing or hidden palette returns before the position moves on, so it leaves no gap in the
    // staircase.
    if (palette == nullptr || palette->isHidden()) return;
    palette->move(x, y);
    palette->raise();
    // Each step is one title bar high, both across and down, which keeps the title bar underneath
    // in view. With a height of 20, a run from (50, 0) continues at (70, 20) and (90, 40).
    const int caption = palette->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    x += caption;
    y += caption;
}

} // namespace qs
