/*
 * Places, drags and paints the bar marks that run through all the staves. CreateDisplayObjects
 * finds the ruler line that holds the mark's tick, asks MarkX for a position on it and has
 * BarParts make one part for each shown stave. Drag only paints an outline; the tick changes in
 * Finish. DrawBar and DrawRepeatDots paint at the coordinates their caller passes in.
 */
#include <optional>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/jumpimpl.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/songmarkplacement.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

// The x of a mark on its line. At the start of a line it stands just before
// the place after the line's clef and signatures; elsewhere on the bar line at
// or just after its tick, or at the tick itself.
std::optional<int> MarkX(const Ruler& line, Tick tick, int gap)
{
    if (tick == line.GetStartTick()) {
        // Two and a half gaps back: with a gap of 8 and the place after the signs at 100, the mark
        // stands at 80.
        const auto x = line.GetXPos(tick, RuleMarkType::AfterSigns);
        if (!x) return std::nullopt;
        return *x - (5 * gap) / 2;
    }
    // The search starts one tick late, so a bar line just after the tick wins over one at the
    // tick. The plain tick position serves only when neither has a bar line.
    auto x = line.GetXPos(tick + 1, RuleMarkType::Bar);
    if (!x) x = line.GetXPos(tick, RuleMarkType::Bar);
    if (!x) x = line.GetXPos(tick, RuleMarkType::AtTick);
    if (!x) return std::nullopt;
    return *x;
}

} // namespace

void JumpImpl::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    if (!cursor.coord.isValid) return;
    const auto span = songmarkplacement::StavesSpan(m_context, cursor.coord.tick);
    if (!span) return;
    const int gap = m_context->GetLineGap();
    const int x = cursor.pt.x;
    // The outline is half a gap wide and follows the mouse sideways without snapping, while its
    // height comes from the staves found for the cursor's tick.
    markingplacement::DrawDragOutline(dc, m_context, {x - gap / 4, span->top, x + gap / 4, span->bottom});
}

void JumpImpl::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch, const std::shared_ptr<IDisplayable>&)
{
    // A drop during playback or outside valid coordinates leaves the mark in place and records no
    // undo copy.
    if (IsPlayerPlaying() || !cursor.coord.isValid) return;
    // The copy must be taken before SetTick, or undo would bring back the new place.
    BuildUndoObject();
    SetTick(cursor.coord.tick);
    NotifyRefresh();
}

std::vector<std::shared_ptr<IDisplayable>> JumpImpl::CreateDisplayObjects(OutputDeviceType device)
{
    if (!LockSong()) return {};
    const Layout* layout = m_context->GetLayout();
    const auto line = layout != nullptr ? layout->GetRulerForTick(m_tick) : nullptr;
    if (!line) return {};
    const int gap = m_context->GetLineGap();
    const auto x = MarkX(*line, m_tick, gap);
    if (!x) return {};
    return BarParts(device, *line, *x, (3 * gap) / 2, m_tick);
}

void JumpImpl::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

// The parts are placed along the given line but created with the ruler line of partTick, and the
// two differ when a caller passes a tick from another line. The result is empty when the song is
// gone or no stave is shown.
std::vector<std::shared_ptr<IDisplayable>> JumpImpl::BarParts(OutputDeviceType device, const Ruler& line, int x,
                                                              int halfWidth, Tick partTick)
{
    const auto song = LockSong();
    if (!song) return {};
    const Layout* layout = m_context->GetLayout();
    const auto partLine = layout != nullptr ? layout->GetRulerForTick(partTick) : nullptr;
    const int gap = m_context->GetLineGap();
    std::vector<std::shared_ptr<IDisplayable>> parts;
    std::optional<int> above;
    for (const auto& stave : markingplacement::ShownStaves(*song, line, device)) {
        const int y = markingplacement::MiddleLineY(line.GetTopY(), *stave, gap);
        // A joined stave's part reaches up to the bottom line of the stave above. With a gap of 8
        // and middle lines at 100 and 180, join is 80 and reach 64, so the top is 116, two gaps
        // below the upper middle line. Zero means not joined.
        const int join = stave->GetJoinToLast() && above ? y - *above : 0;
        const int reach = join != 0 ? join - 2 * gap : 2 * gap;
        const geom::Point<int> anchor{x, y};
        if (parts.empty()) {
            parts.push_back(DisplayObjectFactory::Create(anchor,
                                                         {x - halfWidth, y - 2 * gap, x + halfWidth, y + 2 * gap},
                                                         shared_from_this(), DisplayObjectType::Jump, partLine, -1));
        } else {
            parts.push_back(DisplayObjectFactory::Create(anchor, {x - halfWidth, y - reach, x + halfWidth, y + 2 * gap},
                                                         shared_from_this(), DisplayObjectType::JumpExtra, partLine,
                                                         -1));
        }
        // Kept for joined and separate staves alike, because the next stave measures its join from
        // here.
        above = y;
    }
    return parts;
}

void JumpImpl::DrawBar(platform::Dc& dc, const IDisplayable& part, int x, int width) const
{
    const geom::Rect<int> rect = part.GetRect();
    const auto flags = m_context->GetControlFlags();
    const bool withLine = flags ? flags->verticalLineFix : ControlFlags{}.verticalLineFix;
    win::DrawBlock(dc, {x, rect.top}, rect.bottom - rect.top, width, withLine);
}

void JumpImpl::DrawRepeatDots(platform::Dc& dc, int x, int y) const
{
    const int gap = m_context->GetLineGap();
    const int radius = gap / 4;
    win::BaseDeviceContext scope(&dc);
    // Without a pen the ellipses get no outline, which would make such small dots look larger.
    scope.SelectPen(platform::Pen::Null());
    scope.SelectBrush(platform::Brush::Black());
    // At a gap of 8 and a y of 100 the centres lie at 96 and 104, with a radius of 2.
    for (const int dotY : {y - gap / 2, y + gap / 2}) {
        dc.Ellipse({x - radius, dotY - radius, x + radius, dotY + radius});
    }
}

} // namespace qs
