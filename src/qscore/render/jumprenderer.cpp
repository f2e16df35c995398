/*
 * Places the parts of a mark that runs across the staves of a line, and supplies the bar and dot
 * drawing for it. CreateParts and LineClosingParts each choose a line, an x and a tick, and both
 * hand them to BarParts, which walks the shown staves from the top and makes one part for each.
 * The height of a bar is settled there, in the part's rectangle, and DrawBar later reads it back
 * from that rectangle. When the song, the line or the x cannot be had, the result is an empty
 * list.
 */
#include "qscore/render/jumprenderer.h"

#include <optional>

#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/signplacement.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

// The x of a mark on its line. At the start of a line it stands just before
// the place after the line's clef and signatures; elsewhere on the bar line at
// or just after its tick, or at the tick itself.
std::optional<int> MarkX(const Ruler& line, Tick tick, int gap)
{
    // AfterSigns is the place past the opening signs, and the mark backs off two and a half gaps
    // from it. With a gap of 8 and that place at 100, the mark is centred on 80, and the part
    // CreateParts asks for, 12 to each side, ends at 92, one gap short of it.
    if (tick == line.GetStartTick()) {
        const auto x = line.GetXPos(tick, RuleMarkType::AfterSigns);
        if (!x) return std::nullopt;
        return *x - (5 * gap) / 2;
    }
    // The tries run in order of preference and the first hit wins, so a bar mark at tick + 1 is
    // taken before one at the tick itself.
    auto x = line.GetXPos(tick + 1, RuleMarkType::Bar);
    if (!x) x = line.GetXPos(tick, RuleMarkType::Bar);
    if (!x) x = line.GetXPos(tick, RuleMarkType::AtTick);
    if (!x) return std::nullopt;
    return *x;
}

} // namespace

geom::Rect<int> JumpRenderer::GetExtents(const IMusicObjectView&, const RenderInput&) const { return {0, 0, 0, 0}; }

DisplayObjects JumpRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                         OutputDeviceType device) const
{
    // The lock is just an early test that the song still exists; BarParts takes its own and holds
    // it while it walks the staves.
    if (!LockSong(object->SongLink())) return {};
    const IQSContext* context = &input.Context();
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(*context);
    const auto line = layout != nullptr ? layout->GetRulerForTick(tick) : nullptr;
    if (!line) return {};
    const int gap = context->PageGeometry().GetLineGap();
    const auto x = MarkX(*line, tick, gap);
    if (!x) return {};
    return BarParts(object, input, device, *line, *x, (3 * gap) / 2, tick);
}

DisplayObjects JumpRenderer::LineClosingParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                              OutputDeviceType device) const
{
    const Tick tick = object->GetTick();
    const Layout* layout = LayoutOf(input.Context());
    // Tick 0 has no tick before it, so it cannot close a line. The call is qualified to bypass
    // virtual dispatch: a derived mark whose CreateParts calls this method would otherwise call
    // itself without end.
    if (tick <= 0 || layout == nullptr || !LockSong(object->SongLink()))
        return JumpRenderer::CreateParts(object, input, device);
    // The line that holds tick - 1 ends at the tick just when a line breaks there. If a line runs
    // from 0 to 1920, a mark at 1920 looks up 1919 and lands on that line.
    if (const auto before = layout->GetRulerForTick(tick - 1); before && before->GetEndTick() == tick) {
        // Without a bar mark at its end, the line's right edge stands in for the bar line.
        auto x = before->GetXPos(tick, RuleMarkType::Bar);
        const int closing = x ? *x : before->GetRightXPos();
        // Passing tick - 1 makes BarParts look up the line before as the parts' ruler; the tick
        // itself would give them the next line, while their rectangles lie on this one.
        return BarParts(object, input, device, *before, closing, (3 * input.Geometry().GetLineGap()) / 2, tick - 1);
    }
    // The line before is on the page before, which draws the mark.
    if (const auto line = layout->GetRulerForTick(tick); line && line->GetStartTick() == tick) return {};
    return JumpRenderer::CreateParts(object, input, device);
}

DisplayObjects JumpRenderer::BarParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                      OutputDeviceType device, const Ruler& line, int x, int halfWidth,
                                      Tick partTick) const
{
    const auto song = LockSong(object->SongLink());
    if (!song) return {};
    const IQSContext* context = &input.Context();
    const Layout* layout = LayoutOf(*context);
    const auto partLine = layout != nullptr ? layout->GetRulerForTick(partTick) : nullptr;
    const int gap = context->PageGeometry().GetLineGap();
    DisplayObjects parts;
    // The middle line of the stave handled last, empty until the first one is done.
    std::optional<int> above;
    for (const auto& stave : markingparts::ShownStaves(*song, line, device)) {
        const IStaveView& view = ViewOf(*stave);
        const int y = signplacement::MiddleLineY(line.GetTopY(), view, gap);
        // The distance between the two middle lines, or 0 when the stave is not joined. The first
        // shown stave has nothing above it, so its join is 0 even if it is marked as joined.
        const int join = view.GetJoinToLast() && above ? y - *above : 0;
        // The stave above ends two gaps below its middle line, so the reach stops there. With a
        // gap of 8 and middle lines at 100 and 180, join is 80 and reach 64, which puts the part's
        // top at 116, the bottom line of the upper stave.
        const int reach = join != 0 ? join - 2 * gap : 2 * gap;
        const geom::Point<int> anchor{x, y};
        if (parts.empty()) {
            parts.push_back(
                DisplayObjectFactory::Create(anchor, {x - halfWidth, y - 2 * gap, x + halfWidth, y + 2 * gap}, object,
                                             DisplayObjectType::Jump, partLine, -1, input.PainterOf(*this)));
        } else {
            parts.push_back(DisplayObjectFactory::Create(anchor, {x - halfWidth, y - reach, x + halfWidth, y + 2 * gap},
                                                         object, DisplayObjectType::JumpExtra, partLine, -1,
                                                         input.PainterOf(*this)));
        }
        // Set for joined and separate staves alike, so the next stave measures from its direct
        // neighbour.
        above = y;
    }
    return parts;
}

void JumpRenderer::DrawBar(const RenderInput& input, platform::Dc& dc, const IDisplayable& part, int x, int width)
{
    const geom::Rect<int> rect = part.GetRect();
    const auto flags = input.Services().GetControlFlags();
    // Without control flags, the default value of a fresh ControlFlags decides.
    const bool withLine = flags ? flags->verticalLineFix : ControlFlags{}.verticalLineFix;
    win::DrawBlock(dc, {x, rect.top}, rect.bottom - rect.top, width, withLine);
}

// With a gap of 8 the radius is 2 and the dots are centred 4 above and 4 below y. The null pen
// leaves out the outline, so the black brush alone makes the dot.
void JumpRenderer::DrawRepeatDots(const RenderInput& input, platform::Dc& dc, int x, int y)
{
    const int gap = input.Geometry().GetLineGap();
    const int radius = gap / 4;
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(platform::Pen::Null());
    scope.SelectBrush(platform::Brush::Black());
    for (const int dotY : {y - gap / 2, y + gap / 2}) {
        dc.Ellipse({x - radius, dotY - radius, x + radius, dotY + radius});
    }
}

} // namespace qs
