/*
 * Handles a play marker on the page: dragging, dropping, editing and drawing it. A drop is turned
 * into a tick on its line, or -1 beside it, and passed to MoveSongMarker or PlaceSongMarker, which
 * change the song's own marker of this kind rather than the dropped object. Showing it again goes
 * through CreateDisplayObjects, which finds the anchor that Draw later receives as its point.
 */
#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/songmarkplacement.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/pagesymbol.h"

namespace qs {

namespace {

// The tick a marker dropped at x on the line takes: none beside the line.
Tick TickOnLine(const Ruler& line, int x, Tick tick)
{
    // Both ends of the line still count as on it; -1 is the tick that unsets a marker.
    return x < line.GetLeftXPos() || x > line.GetRightXPos() ? -1 : tick;
}

bool IsStartMarker(PlayMarkerKind kind)
{
    return kind == PlayMarkerKind::PlayFrom || kind == PlayMarkerKind::RecordFrom;
}

} // namespace

void PlayMarker::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const Tick tick = cursor.coord.tick;
    const auto span = songmarkplacement::StavesSpan(m_context, tick, true);
    if (!span) return;
    const int gap = m_context->GetLineGap();
    // The flag points into the stretch the marker bounds: right from a start marker, left from an
    // end marker.
    const int flag = IsStartMarker(m_kind) ? 2 * gap : -2 * gap;
    const int x = cursor.pt.x;
    const Colour colour = m_context->GetHighlightColour();
    // Drawn in XOR, so a second call with the same cursor wipes the outline out again.
    win::DrawXorDottedLine(dc, {x, span->top, x, span->bottom}, colour);
    win::DrawXorDottedLine(dc, {x, span->top, x + flag, span->top}, colour);
}

void PlayMarker::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&)
{
    if (!cursor.coord.isValid) return;
    const Layout* layout = m_context->GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(cursor.coord.tick) : nullptr;
    if (!line) return;
    // Opens no undo step of its own, unlike Incorporate, whose PlaceSongMarker starts "Add
    // Marker".
    MoveSongMarker(TickOnLine(*line, cursor.dragPt.x, cursor.coord.tick));
}

void PlayMarker::Incorporate(const geom::Point<int>& point, const std::shared_ptr<Stave>&,
                             const std::shared_ptr<Track>&, Tick tick, DisplayPitch)
{
    const Layout* layout = m_context->GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return;
    PlaceSongMarker(TickOnLine(*line, point.x, tick));
}

void PlayMarker::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    if (auto* frame = m_context->GetFrameWindow()) (void)frame->Edit(*this, part);
}

void PlayMarker::EditProperties(geom::Point<int> point, DisplayObjectType part) { LButtonDblClk(point, part); }

std::vector<std::shared_ptr<IDisplayable>> PlayMarker::CreateDisplayObjects(OutputDeviceType)
{
    const Layout* layout = m_context->GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(m_tick) : nullptr;
    // A tick that no line of this layout holds gives no display object, and that is not logged as
    // an error.
    if (!line) return {};
    const auto x = songmarkplacement::BarOrAfterSignsX(*line, m_tick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    const geom::Point<int> anchor{*x, layout->GetRulerTopForTick(m_tick) + m_context->GetLineGap()};
    return {DisplayObjectFactory::Create(anchor, GetExtents().Offset(anchor.x, anchor.y), shared_from_this(),
                                         DisplayObjectType::PlayMarker, line, -1)};
}

void PlayMarker::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick)
{
    // Markers are an aid for editing, so printing and other devices leave them out.
    if (platform::OutputDeviceTypeOf(dc) != OutputDeviceType::Screen) return;
    const int gap = m_context->GetLineGap();
    // Held in a named variable so that it lasts until the symbol is drawn.
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    win::DrawPageSymbol(dc, GetCharCode(), {point.x - gap, point.y + gap});
}

void PlayMarker::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

} // namespace qs
