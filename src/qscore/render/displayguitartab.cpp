/*
 * Draws a chord's guitar tab, either as a grid of font characters or as the name above it,
 * depending on the part's type. Draw and DrawnArea both find the definition by name and apply the
 * same display switches; Draw then goes on to DrawGrid or DrawName, while DrawnArea gives HitTest
 * the area that is covered. GridMetricsOf supplies the cell size to drawing and area alike, which
 * keeps them in step. Drag shows a box of fixed proportions from Extents instead of the tab
 * itself.
 */
#include "qscore/render/displayguitartab.h"

#include <algorithm>
#include <array>
#include <memory>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/markings/iguitartabview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboltext.h"

namespace qs {

namespace {

// DrawGrid reads this many characters from each header row, and the grid is centred by taking
// three columns to each side of the anchor.
constexpr int kStrings = 6;
// The single vertical box line of the grid font: a string with nothing on it.
constexpr unsigned char kStringLine = 179;
constexpr int kNormalWeight = 400;
constexpr std::uint8_t kSymbolCharset = 2;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kVariablePitch = 2;

LogFont GridFont(int lineGap)
{
    LogFont font;
    // A negative height asks for that character height rather than a cell height. A line gap of 60
    // gives -22.
    font.height = -(lineGap / 3) - 2;
    font.weight = kNormalWeight;
    font.charSet = kSymbolCharset;
    font.quality = kProofQuality;
    font.pitchAndFamily = kVariablePitch;
    font.SetFaceName("QSW Guitar Tabs");
    return font;
}

// The grid's characters are the font's own codes, one per cell. A box line
// fills its cell; a finger or string mark is narrower and is centred on its
// string.
void DrawCell(platform::Dc& dc, geom::Point<int> cell, int columnWidth, char character)
{
    // The cast keeps codes above 127, such as 179 for the bare string, from turning negative where
    // char is signed. The x is the middle of the column, so the caller must have set centred
    // alignment.
    win::DrawText(dc, {cell.x + columnWidth / 2, cell.y}, win::SymbolText(static_cast<unsigned char>(character)));
}

char CellAt(const GuitarTabDefinition& tab, int row, int string)
{
    // The row goes in the upper four bits and the string in the lower four: row 2, string 3 gives
    // 35. Only rows 0 to 15 have distinct places in the eight bits. If a place is listed twice,
    // the first entry counts.
    const auto place = static_cast<std::uint8_t>((row << 4) | string);
    const auto found = std::ranges::find(tab.cells, place, &GuitarTabDefinition::Cell::place);
    return found != tab.cells.end() ? found->character : static_cast<char>(kStringLine);
}

bool ShowsTabBodies(const IQSContext& context)
{
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    // Missing settings and an unset value both mean shown. This switch hides only the grid,
    // whereas ShowsTabs hides the name as well.
    return !display || display->showTabBodies.value_or(true);
}

bool ShowsTabs(const IQSContext& context)
{
    const auto config = context.Services().GetConfig();
    return !config || config->GetBool("Tabs.ShowTabs", true);
}

struct GridMetrics {
    int rowHeight;
    int columnWidth;
};

GridMetrics GridMetricsOf(int lineGap)
{
    // The divisions drop fractions: a line gap of 60 gives rows of 20 and columns of 26.
    const int rowHeight = lineGap / 3;
    return {rowHeight, 4 * rowHeight / 3};
}

// The two header rows and the fret rows, from the top of the first row's
// letters to the foot of the last row's box lines, a fifth of a row under
// its baseline.
geom::Rect<int> GridArea(int lineGap, geom::Point<int> point, const GuitarTabDefinition& tab)
{
    const auto [rowHeight, columnWidth] = GridMetricsOf(lineGap);
    // A negative row count is taken as zero, just as DrawGrid's loop draws no rows for it. With a
    // gap of 60, five fret rows and the anchor at (0, 0), there are 7 rows and the area runs from
    // (-78, -20) to (78, 124).
    const int rows = 2 + std::max(tab.rowCount, 0);
    return {point.x - 3 * columnWidth, point.y - rowHeight, point.x + 3 * columnWidth,
            point.y + (rows - 1) * rowHeight + rowHeight / 5};
}

} // namespace

geom::Rect<int> DisplayGuitarTab::Extents(int lineGap)
{
    // Three line gaps wide and five high, whatever the tab's row count. A gap of 60 gives (-90,
    // -75) to (90, 225) around the anchor.
    return {-3 * lineGap / 2, -5 * lineGap / 4, 3 * lineGap / 2, -5 * lineGap / 4 + 5 * lineGap};
}

void DisplayGuitarTab::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), Tick{-1}); }

void DisplayGuitarTab::Draw(platform::Dc& dc, geom::Point<int> point, Tick)
{
    const auto* chord = dynamic_cast<const IGuitarTabView*>(GetOwner());
    if (chord == nullptr) return;
    const RenderInput* input = Input();
    if (input == nullptr || !LockSong(GetOwner()->SongLink())) return;
    const IQSContext* context = &input->Context();
    if (!ShowsTabs(*context)) return;
    const auto tab = GuitarTabDefinitionUtils::FindByName(context->SupportLists().GetGuitarTabs(), chord->GetTabName());
    if (!tab) {
        QS_LOG(error) << " unable to find guitar tab named " << chord->GetTabName() << " trying to draw tab";
        return;
    }
    if (GetType() == DisplayObjectType::GuitarTab) {
        if (chord->GetShowMatrix() && ShowsTabBodies(*context))
            DrawGrid(dc, context->PageGeometry().GetLineGap(), point, *tab);
    } else if (GetType() == DisplayObjectType::GuitarTabName) {
        if (chord->GetShowName()) DrawName(dc, *context, point, *tab);
    }
}

// Goes through the display switches of Draw without painting or logging. A switch added to one
// must be added to the other, or clicks will be taken where nothing is shown.
std::optional<geom::Rect<int>> DisplayGuitarTab::DrawnArea() const
{
    const auto* chord = dynamic_cast<const IGuitarTabView*>(GetOwner());
    const RenderInput* input = Input();
    if (chord == nullptr || input == nullptr) return std::nullopt;
    const IQSContext& context = input->Context();
    if (!ShowsTabs(context)) return std::nullopt;
    const auto tab = GuitarTabDefinitionUtils::FindByName(context.SupportLists().GetGuitarTabs(), chord->GetTabName());
    if (!tab) return std::nullopt;
    if (GetType() == DisplayObjectType::GuitarTab) {
        if (!chord->GetShowMatrix() || !ShowsTabBodies(context)) return std::nullopt;
        return GridArea(context.PageGeometry().GetLineGap(), GetPosition(), *tab);
    }
    // The name's part was made with the box of its measured letters.
    if (!chord->GetShowName()) return std::nullopt;
    return GetRect();
}

bool DisplayGuitarTab::HitTest(const geom::Rect<int>& pickArea) const
{
    // The drawn area needs a lookup of the tab, so it is worked out only when the part's own box
    // is missed.
    if (DisplayObject::HitTest(pickArea)) return true;
    const auto area = DrawnArea();
    return area && TakesOn(*area, pickArea);
}

// Two header rows (the string marks and the grid's top edge), then one row
// per fret; a cell with nothing listed shows the bare string.
void DisplayGuitarTab::DrawGrid(platform::Dc& dc, int lineGap, geom::Point<int> point, const GuitarTabDefinition& tab)
{
    const auto [rowHeight, columnWidth] = GridMetricsOf(lineGap);
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(GridFont(lineGap));
    scope.SetBkMode(platform::BkMode::Transparent);
    scope.SetTextAlign(platform::textalign::Baseline | platform::textalign::Center);
    const int x0 = point.x - 3 * columnWidth;
    int y = point.y;
    for (const auto& header : {tab.marks, tab.top}) {
        for (int s = 0; s < kStrings; ++s)
            DrawCell(dc, {x0 + s * columnWidth, y}, columnWidth, header[static_cast<std::size_t>(s)]);
        y += rowHeight;
    }
    // y carries on from the headers: with rows of 20 and the anchor at y 100, the headers stand at
    // 100 and 120 and the first fret row at 140.
    for (int row = 0; row < tab.rowCount; ++row) {
        for (int s = 0; s < kStrings; ++s) DrawCell(dc, {x0 + s * columnWidth, y}, columnWidth, CellAt(tab, row, s));
        y += rowHeight;
    }
}

void DisplayGuitarTab::DrawName(platform::Dc& dc, const IQSContext& context, geom::Point<int> point,
                                const GuitarTabDefinition& tab)
{
    // This is a local copy, so converting the height leaves the remembered font as it was.
    LogFont font = context.DialogMemory().GetTabFont();
    font.height = FontUtils::HeightConversion(font.height);
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(font);
    scope.SetBkMode(platform::BkMode::Transparent);
    // The grid's first row, the string marks, stands on the anchor's line;
    // the name stands clear above it, its descenders too.
    scope.SetTextAlign(platform::textalign::Bottom | platform::textalign::Center);
    // The same height as the top of GridArea, so the name ends where the grid's area begins. With
    // a gap of 60 and the anchor at y 100 this is 80.
    const int marksTop = point.y - GridMetricsOf(context.PageGeometry().GetLineGap()).rowHeight;
    win::DrawText(dc, {point.x, marksTop}, tab.text);
}

void DisplayGuitarTab::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const ScoreCoord coord = cursor.coord;
    const auto object = GetMusicObject();
    if (!coord.isValid || !object) return;
    const RenderInput* input = Input();
    if (input == nullptr || !LockSong(object->GetSong())) return;
    const IQSContext* context = &input->Context();
    // The box depends on neither the part's type nor the tab found, so the grid and the name show
    // the same outline while dragged.
    win::DrawXorDottedRect(dc, Extents(context->PageGeometry().GetLineGap()).Offset(cursor.pt.x, cursor.pt.y),
                           context->ViewSettings().GetHighlightColour());
}

} // namespace qs
