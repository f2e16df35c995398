/*
 * Computes the page points that shape a connector's curve: its ends, its middle and its control
 * point. BaseAt finds the raw point at an end object by the connector's kind and side,
 * MovedFromBase shifts it by the stored gap and offset, and Middle and Control build on the two
 * shifted ends. A failure at any step is passed up unchanged through std::expected. Page y grows
 * downwards, so a curve above the notes (orientation 1) subtracts its distances.
 */
#include "qscore/render/curveplacement.h"

#include <memory>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

const Error kEndGone{1, "the connector's end object no longer exists"};

} // namespace

// The input is held by reference and must outlive this object. The gap and head width are copies,
// so a later change of the geometry is not seen here.
CurvePlacement::CurvePlacement(const RenderInput& input, OutputDeviceType device)
    : m_input(input),
      m_device(device),
      m_gap(input.Geometry().GetLineGap()),
      m_headWidth(input.Geometry().GetHeadWidth()),
      m_doubleDotted(DisplaySettings::DoubleDottedOf(&input.View()))
{}

std::expected<geom::Point<int>, Error> CurvePlacement::BaseStart(const ITieView& connector) const
{
    return BaseAt(connector, connector.GetTieFrom());
}

std::expected<geom::Point<int>, Error> CurvePlacement::BaseEnd(const ITieView& connector) const
{
    return BaseAt(connector, connector.GetTieTo());
}

std::expected<geom::Point<int>, Error> CurvePlacement::BaseAt(const ITieView& connector,
                                                              const std::shared_ptr<ITieable>& end) const
{
    if (!end) return std::unexpected(kEndGone);
    auto point = HeadPoint(*end);
    if (!point) return point;
    const auto type = connector.Object().GetObjectType();
    // Every kind other than slur and tuplet takes the tie rule, which ignores the stem.
    if (type != ObjectType::Slur && type != ObjectType::Triplet) {
        point->y = HalfGapAway(connector, point->y);
        return point;
    }
    const bool above = connector.GetOrientation() == 1;
    // True for a curve above a stem that points up, and for a curve below one that does not.
    const bool onStemSide = above == (end->GetStemOrientation() == StemOrientation::Up);
    if (type == ObjectType::Slur) {
        // Only y moves to the stem's end; x stays at the head. The half gap below is then added on
        // either side.
        if (onStemSide) {
            const auto stemEnd = StemEnd(*end);
            if (!stemEnd) return std::unexpected(stemEnd.error());
            point->y = *stemEnd;
        }
        point->y = HalfGapAway(connector, point->y);
        return point;
    }
    if (onStemSide) {
        // On the stem side the head's flip plays no part: the bracket meets the stem.
        const auto x = NotePlacement::XOf(*end, m_input);
        const auto stemEnd = StemEnd(*end);
        if (!x) return std::unexpected(x.error());
        if (!stemEnd) return std::unexpected(stemEnd.error());
        const int halfHead = m_headWidth / 2;
        // An upward stem stands at the head's right edge and a downward one at its left: with x
        // 100 and a head width of 12, a bracket above starts from 106 and one below from 94.
        point = geom::Point<int>{above ? *x + halfHead : *x - halfHead, *stemEnd};
    } else {
        point->y = HalfGapAway(connector, point->y);
    }
    // Added on top of whichever branch ran. With a gap of 10, the bracket lies 2 beyond the stem's
    // end on the stem side, but 5 + 2 = 7 from the head's y on the other.
    const int quarterGap = m_gap / 4;
    point->y = above ? point->y - quarterGap : point->y + quarterGap;
    return point;
}

std::expected<geom::Point<int>, Error> CurvePlacement::HeadPoint(const ITieable& end) const
{
    const auto x = NotePlacement::XOf(end, m_input);
    if (!x) return std::unexpected(x.error());
    const auto y = NotePlacement::YOf(end, m_input, m_device);
    if (!y) return std::unexpected(y.error());
    int headX = *x;
    // A flipped head sits across the stem: to the right of an upward stem, to the left otherwise.
    // With x 100 and a width of 12 that gives 112 or 88.
    if (end.IsHeadFlipped()) headX += end.GetStemOrientation() == StemOrientation::Up ? m_headWidth : -m_headWidth;
    return geom::Point<int>{headX, *y};
}

std::expected<int, Error> CurvePlacement::StemEnd(const ITieable& end) const
{
    const auto* object = NotePlacement::PlacedOf(end);
    if (object == nullptr) return std::unexpected(kEndGone);
    return NotePlacement::TailEnd(*object, m_input, m_device, m_doubleDotted);
}

int CurvePlacement::HalfGapAway(const ITieView& connector, int y) const
{
    // Integer division truncates towards zero, so both sides get the same distance: a gap of 9
    // gives -4 above and +4 below.
    return connector.GetOrientation() == 1 ? y + m_gap / -2 : y + m_gap / 2;
}

// Gaps lead away from the notes: upwards for a curve above them.
geom::Point<int> CurvePlacement::MovedFromBase(const ITieView& connector, geom::Point<int> base, int gap,
                                               int horizOffset) const
{
    // Stored values are tenths of a line gap, and dividing by 10.0 keeps the fraction for
    // rounding: a gap of 8 and a stored 6 give 4.8, so 5. The sideways shift is not mirrored by
    // orientation; positive is to the right for both.
    const int away = RoundHalfAwayFromZero(m_gap * gap / 10.0);
    const int sideways = RoundHalfAwayFromZero(m_gap * horizOffset / 10.0);
    return {base.x + sideways, connector.GetOrientation() == 1 ? base.y - away : base.y + away};
}

std::expected<geom::Point<int>, Error> CurvePlacement::Start(const ITieView& connector) const
{
    const auto base = BaseStart(connector);
    if (!base) return base;
    return MovedFromBase(connector, *base, connector.GetStartGap(), connector.GetStartHorizOffset());
}

std::expected<geom::Point<int>, Error> CurvePlacement::End(const ITieView& connector) const
{
    const auto base = BaseEnd(connector);
    if (!base) return base;
    return MovedFromBase(connector, *base, connector.GetEndGap(), connector.GetEndHorizOffset());
}

std::expected<geom::Point<int>, Error> CurvePlacement::Middle(const ITieView& connector) const
{
    const auto start = Start(connector);
    if (!start) return start;
    const auto end = End(connector);
    if (!end) return end;
    // Halves the difference rather than the sum, so an odd span rounds towards the start: 100 and
    // 105 give 102.
    return geom::Point<int>{start->x + (end->x - start->x) / 2, start->y + (end->y - start->y) / 2};
}

std::expected<geom::Point<int>, Error> CurvePlacement::Control(const ITieView& connector) const
{
    const auto middle = Middle(connector);
    if (!middle) return middle;
    return geom::Point<int>{middle->x, middle->y + Height(connector)};
}

int CurvePlacement::Height(const ITieView& connector) const
{
    // The division truncates before the sign is applied, so both orientations get the same size: a
    // gap of 8 and an offset of 12 give 9 or -9. ConnectorEnds::ChordFor compares a part's y with
    // the start plus this exact value, so changing the rounding affects which piece is recognised.
    const int height = m_gap * connector.GetMidOffset() / 10;
    return connector.GetOrientation() == 1 ? -height : height;
}

std::optional<int> CurvePlacement::SecondLineStartX(Tick tick) const
{
    const Layout* layout = m_input.GetLayout();
    // No layout or no line for the tick yields an empty result silently; only a line whose first
    // place cannot be found is logged.
    const auto ruler = layout ? layout->GetRulerForTick(tick) : nullptr;
    if (!ruler) return std::nullopt;
    const auto x = ruler->GetXPos(ruler->GetStartTick(), RuleMarkType::AfterSigns);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return std::nullopt;
    }
    return *x - 2 * m_gap;
}

} // namespace qs
