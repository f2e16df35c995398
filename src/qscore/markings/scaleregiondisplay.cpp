/*
 * Shows the mark of a spacing change on the screen and handles dragging and editing it.
 * CreateDisplayObjects places one part at the region's tick and Draw paints the sign at the point
 * it is given. While the mark is dragged a dotted line spans the staves; Finish then moves the
 * region to the cursor's tick and rebuilds the page.
 */
#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingedits.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/songmarkplacement.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/pagesymbol.h"

namespace qs {

void ScaleRegion::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    if (!cursor.coord.isValid) return;
    // The span is looked up at the cursor's tick, not the region's, so the line appears on the
    // staves being pointed at.
    const auto span = songmarkplacement::StavesSpan(m_context, cursor.coord.tick);
    if (!span) return;
    const int x = cursor.pt.x;
    // With exclusive-or drawing, the same line drawn a second time restores what was beneath it.
    win::DrawXorDottedLine(dc, {x, span->top, x, span->bottom}, m_context->GetHighlightColour());
}

void ScaleRegion::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&)
{
    // A drop during playback or at an invalid position leaves the region where it was.
    if (IsPlayerPlaying() || !cursor.coord.isValid) return;
    // The tick has to change before the rebuild, or the page would be laid out for the old
    // position.
    SetTick(cursor.coord.tick);
    markingedits::RebuildPage(m_context);
}

void ScaleRegion::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    if (auto* frame = m_context->GetFrameWindow()) (void)frame->Edit(*this, part);
}

void ScaleRegion::EditProperties(geom::Point<int> point, DisplayObjectType part) { LButtonDblClk(point, part); }

std::vector<std::shared_ptr<IDisplayable>> ScaleRegion::CreateDisplayObjects(OutputDeviceType device)
{
    const DisplayIni* display = m_context->GetDisplayIni();
    // Without display settings the default of a fresh DisplayIni decides; 0 hides the mark.
    const int layoutMarks = display != nullptr ? display->layoutMarks : DisplayIni{}.layoutMarks;
    if (layoutMarks == 0 || device != OutputDeviceType::Screen) return {};
    const Layout* layout = m_context->GetLayout();
    // A line that is not null implies a layout that is not null, which is why layout is used below
    // without another test.
    const auto line = layout != nullptr ? layout->GetRulerForTick(m_tick) : nullptr;
    if (!line) return {};
    const auto x = songmarkplacement::BarOrAfterSignsX(*line, m_tick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    // The anchor lies one line gap below the ruler top: with a top of 200 and a gap of 8, y is
    // 208. The extents are relative to it and are shifted by the same point.
    const geom::Point<int> anchor{*x, layout->GetRulerTopForTick(m_tick) + m_context->GetLineGap()};
    return {DisplayObjectFactory::Create(anchor, GetExtents().Offset(anchor.x, anchor.y), shared_from_this(),
                                         DisplayObjectType::Space, line, -1)};
}

// A mark for the screen only: paper never shows it.
void ScaleRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick)
{
    if (!LockSong()) return;
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const int gap = m_context->GetLineGap();
    // Held in a named variable so that it lives until the sign has been painted.
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    win::DrawPageSymbol(dc, SymbolIndex::CUSTOMSPACE, {point.x, point.y + gap});
}

} // namespace qs
