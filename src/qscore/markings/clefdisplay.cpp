#include <algorithm>

#include "common/logger.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/markingplacement.h"
#include "qswindows/pagesymbol.h"

namespace qs {

std::expected<int, Error> Clef::FindXPos() const
{
    return markingplacement::XForTick(m_context, m_tick, GetRuleMarkType());
}

std::expected<int, Error> Clef::FindPos(OutputDeviceType device) const
{
    return markingplacement::StaveMiddleY(m_context, device, m_tick, GetStave());
}

std::vector<std::shared_ptr<IDisplayable>> Clef::CreateDisplayObjects(OutputDeviceType device)
{
    return markingplacement::SinglePart(*this, FindXPos(), FindPos(device), DisplayObjectType::Clef, __FILE__,
                                        __LINE__);
}

void Clef::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    const auto sign = ClefSymbol(m_clef);
    if (!sign) return;
    const int gap = m_context->GetLineGap();
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    win::DrawPageSymbol(dc, *sign, displayObject ? displayObject->GetPosition() : point);
}

// The page's own fonts are left alone: the scaled font lives only in this
// drawing's scope, so the signs drawn after it have their normal size.
void Clef::DrawAtScale(platform::Dc& dc, geom::Point<int> p) const
{
    const auto sign = ClefSymbol(m_clef);
    if (!sign) return;
    // A size outside what the Clef dialog allows can only come from a damaged
    // file; it is drawn at the nearest allowed size rather than vanishing or
    // filling the page.
    const int scale = LimitClefScalePercent(m_scalePercent);
    const int gap = (m_context->GetLineGap()) * scale / 100;
    const auto scope = markingdrawing::SignScope(dc, m_context, gap);
    win::DrawPageSymbol(dc, *sign, {p.x, p.y + 2 * gap});
}

void Clef::ReDisplay() { markingdrawing::ShowAgain(m_context, shared_from_this()); }

} // namespace qs
