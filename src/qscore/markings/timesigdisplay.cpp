/*
 * Places, paints and drags a time signature. CreateDisplayObjects finds the ruler that covers the
 * tick and makes one part for each shown stave, all at the same x. Draw then paints a part at its
 * point, as a single sign if there is one and otherwise as two stacked numbers. Drag outlines the
 * place on the stave at the cursor.
 */
#include <string>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/timesig.h"
#include "qscore/song/isong.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/pagesymbol.h"

namespace qs {

std::vector<std::shared_ptr<IDisplayable>> TimeSig::CreateDisplayObjects(OutputDeviceType device)
{
    const Layout* layout = m_context->GetLayout();
    const auto ruler = layout != nullptr ? layout->GetRulerForTick(m_tick) : nullptr;
    if (!ruler) return {};
    const auto song = LockSong();
    if (!song) return {};
    auto x = ruler->GetXPos(m_tick, RuleMarkType::TimeSig);
    // A ruler without a place for a signature at this tick may still know the tick itself. If both
    // lookups fail, the error logged is that of the second.
    if (!x) x = ruler->GetXPos(m_tick, RuleMarkType::AtTick);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return {};
    }
    // The staves of the line that holds the signature, whichever line the
    // user is working on.
    std::vector<std::shared_ptr<IDisplayable>> parts;
    const int gap = m_context->GetLineGap();
    const geom::Rect<int> extents = GetExtents();
    for (const auto& stave : markingplacement::ShownStaves(*song, *ruler, device)) {
        const geom::Point<int> position{*x, markingplacement::MiddleLineY(ruler->GetTopY(), *stave, gap)};
        // The first stave's part alone carries the TimeSig type; with three staves the other two
        // are SupRegion.
        const auto type = parts.empty() ? DisplayObjectType::TimeSig : DisplayObjectType::SupRegion;
        // The extents are relative to the part's position and are shifted to it. shared_from_this
        // needs the signature to be owned by a shared_ptr, as MakeTimeSig arranges.
        parts.push_back(DisplayObjectFactory::Create(position, extents.Offset(position.x, position.y),
                                                     shared_from_this(), type, ruler, -1));
    }
    return parts;
}

void TimeSig::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick)
{
    if (!LockSong()) return;
    const int gap = m_context->GetLineGap();
    // The scope is held in a named variable so that it lasts until drawing ends.
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    // With a gap of 8 the lower point lies 16 below; a single sign is drawn from there too.
    const geom::Point<int> lower{point.x, point.y + 2 * gap};
    if (const auto sign = GetSign()) {
        win::DrawPageSymbol(dc, *sign, lower);
        return;
    }
    win::DrawSpacedText(dc, std::to_string(m_numerator), point, gap);
    win::DrawSpacedText(dc, std::to_string(m_denominator), lower, gap);
}

void TimeSig::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    if (!cursor.coord.isValid) return;
    const auto y = markingplacement::CursorStaveMiddleY(m_context, cursor);
    if (!y) return;
    const int gap = m_context->GetLineGap();
    // The box is two gaps wide and four high, centred on the middle line: with gap 8 and y 100 it
    // runs from 84 to 116.
    markingplacement::DrawDragOutline(dc, m_context, {cursor.pt.x, *y - 2 * gap, cursor.pt.x + 2 * gap, *y + 2 * gap});
}

} // namespace qs
