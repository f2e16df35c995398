#include <optional>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

namespace {

// Above the upper limit gives the upper limit, else below the lower gives the
// lower; a misconfigured pair (lower above upper) still gives one of them.
double Limited(double value, double low, double high)
{
    if (value > high) return high;
    if (value < low) return low;
    return value;
}

bool IsStartHandle(DisplayObjectType part)
{
    return part == DisplayObjectType::TieLeft || part == DisplayObjectType::TripletLeft;
}

bool IsEndHandle(DisplayObjectType part)
{
    return part == DisplayObjectType::TieRight || part == DisplayObjectType::TripletRight;
}

} // namespace

// Where the second piece of a curve over a line break starts: two line gaps
// before the first place of the end's line. Empty when that place is unknown.
std::optional<int> TieImpl::SecondLineStartX(Tick tick) const
{
    const Layout* layout = LayoutOf(*m_context);
    const auto ruler = layout ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return std::nullopt;
    const auto x = ruler->GetXPos(ruler->GetStartTick(), RuleMarkType::AfterSigns);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return std::nullopt;
    }
    return *x - 2 * GetLineGap();
}

std::optional<CurveShape> TieImpl::Tweak(OutputDeviceType device, geom::Point<int> point, DisplayObjectType part,
                                         bool preview)
{
    const auto from = m_tieFrom.lock();
    const auto to = m_tieTo.lock();
    if (!from || !to) return std::nullopt;
    const double unit = GetLineGap() / 10.0;
    const double minCurvature = ReadLimit("Display.minCurvature", 5);
    const double maxCurvature = ReadLimit("Display.maxCurvature", 100);
    const double maxExtension = ReadLimit("Display.maxCurveExtension", 50);
    const double maxOffset = ReadLimit("Display.maxCurveOffset", 200);
    const Layout* layout = LayoutOf(*m_context);
    const bool split =
        layout && layout->GetRulerTopForTick(from->GetTick()) != layout->GetRulerTopForTick(to->GetTick());

    const auto baseStart = GetBaseStartPos(device, DisplaySettings::DoubleDottedOf(&m_context->ViewSettings()));
    const auto baseEnd = GetBaseEndPos(device, DisplaySettings::DoubleDottedOf(&m_context->ViewSettings()));
    const auto start = GetStartPos(device);
    const auto end = GetEndPos(device);
    const auto middle = GetMidPoint(device);
    const auto control = GetControlPoint(device);
    if (!baseStart || !baseEnd || !start || !end || !middle || !control) return std::nullopt;
    CurveShape shape{*start, *control, *end};
    // A page drawn without a line gap has no scale to drag in.
    if (unit <= 0) return shape;
    geom::Point<int> mid = *middle;

    const bool above = m_orientation == 1;
    // Positive away from the notes, on the curve's own side.
    const auto awayFrom = [&](int y) { return above ? y - point.y : point.y - y; };
    const auto movedAway = [&](int y, double amount) {
        const int step = RoundHalfAwayFromZero(amount * unit);
        return above ? y - step : y + step;
    };
    const auto centreControlX = [&] { shape.control.x = shape.start.x + (shape.end.x - shape.start.x) / 2; };
    const auto controlOverMiddle = [&] {
        mid.y = shape.start.y + (shape.end.y - shape.start.y) / 2;
        shape.control.y = movedAway(mid.y, m_midOffset);
    };

    if (IsStartHandle(part)) {
        const double h = Limited((point.x - baseStart->x) / unit, -maxOffset, maxOffset);
        shape.start.x = baseStart->x + RoundHalfAwayFromZero(h * unit);
        centreControlX();
        const double v = Limited(awayFrom(baseStart->y) / unit, 0, maxExtension);
        if (!preview) {
            SetStartHorizOffset(RoundHalfAwayFromZero(h));
            SetStartGap(RoundHalfAwayFromZero(v));
        }
        shape.start.y = movedAway(baseStart->y, v);
        if (split) shape.end.y = shape.start.y;
        controlOverMiddle();
        if (split) {
            shape.end.x = PageRightEdge(m_context->PageGeometry().GetPageSize());
            centreControlX();
        }
    } else if (IsEndHandle(part)) {
        const double h = Limited((point.x - baseEnd->x) / unit, -maxOffset, maxOffset);
        shape.end.x = baseEnd->x + RoundHalfAwayFromZero(h * unit);
        centreControlX();
        const double v = Limited(awayFrom(baseEnd->y) / unit, 0, maxExtension);
        if (!preview) {
            SetEndHorizOffset(RoundHalfAwayFromZero(h));
            SetEndGap(RoundHalfAwayFromZero(v));
        }
        shape.end.y = movedAway(baseEnd->y, v);
        if (split) shape.start.y = shape.end.y;
        controlOverMiddle();
        if (split) {
            if (const auto lineStart = SecondLineStartX(to->GetTick())) {
                shape.start.x = *lineStart;
            } else if (layout->GetRulerForTick(to->GetTick())) {
                return std::nullopt;
            }
            centreControlX();
        }
    } else {
        if (split) {
            mid.y = shape.start.y;
            shape.end = {PageRightEdge(m_context->PageGeometry().GetPageSize()), shape.start.y};
            centreControlX();
        }
        const double v = Limited(awayFrom(mid.y) / unit, minCurvature, maxCurvature);
        if (!preview) SetMidOffset(RoundHalfAwayFromZero(v));
        shape.control.y = movedAway(mid.y, v);
    }
    if (!preview) NotifyRefresh();
    return shape;
}

} // namespace qs
