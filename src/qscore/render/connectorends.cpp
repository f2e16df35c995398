/*
 * Finds where a connector's two ends lie on the current page and turns them into the chord that
 * one drawn piece spans. Of takes the line tops from the layout and the points from
 * CurvePlacement, then puts the ends in time order. ChordFor works on that result and relies on at
 * least one end being present, which Of ensures.
 */
#include "qscore/render/connectorends.h"

#include <algorithm>
#include <expected>
#include <functional>
#include <utility>

#include "common/error.h"

#include "common/logger.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/itieview.h"
#include "qscore/render/curveplacement.h"

namespace qs {

namespace {

// The place of one end, or none when it lies on another page; an error when
// it is on the page but cannot be placed.
std::expected<std::optional<geom::Point<int>>, Error>
PlaceOnPage(int rulerTop, const std::function<std::expected<geom::Point<int>, Error>()>& place)
{
    // A negative top means no line here holds the tick. The callback is then not run, so an end on
    // another page cannot cause an error.
    if (rulerTop < 0) return std::optional<geom::Point<int>>{};
    auto position = place();
    if (!position) return std::unexpected(position.error());
    return std::optional<geom::Point<int>>{*position};
}

} // namespace

std::optional<ConnectorEnds> ConnectorEnds::Of(const ITieView& connector, const CurvePlacement& curves,
                                               const Layout& layout)
{
    const auto ticks = connector.GetEndTicks();
    if (!ticks) return std::nullopt;
    const auto [fromTick, toTick] = *ticks;
    const int fromTop = layout.GetRulerTopForTick(fromTick);
    const int toTop = layout.GetRulerTopForTick(toTick);
    const auto start = PlaceOnPage(fromTop, [&] { return curves.Start(connector); });
    if (!start) {
        QS_LOG(error) << start.error().text;
        return std::nullopt;
    }
    const auto end = PlaceOnPage(toTop, [&] { return curves.End(connector); });
    if (!end) {
        QS_LOG(error) << end.error().text;
        return std::nullopt;
    }
    if (!*start && !*end) return std::nullopt;
    ConnectorEnds ends{*start, *end, fromTop, toTop, std::nullopt};
    // Points and tops are swapped together so each top stays with its end. The ticks are not
    // swapped, hence the max below: from 960 to 480, the later end's tick is still 960.
    if (toTick < fromTick) {
        std::swap(ends.start, ends.end);
        std::swap(ends.startRulerTop, ends.endRulerTop);
    }
    // This also covers a start on another page. With a gap of 10 and a first place at 100,
    // SecondLineStartX gives 80 and the piece starts at 70.
    if (ends.end && !ends.OnOneLine()) {
        if (const auto lineStart = curves.SecondLineStartX(std::max(fromTick, toTick)))
            ends.laterLineStart = *lineStart - curves.LineGap();
    }
    return ends;
}

win::Chord ConnectorEnds::ChordFor(geom::Point<int> partPosition, const geom::Rect<int>& partRect, int curveHeight,
                                   int pageRightEdge) const
{
    if (OnOneLine()) return {start->x, start->y, end->x, end->y};
    // With both ends on different lines, the part's y decides: for a start y of 200 and a height
    // of -30, the part at 170 is the first piece.
    if (start && (!end || partPosition.y == start->y + curveHeight))
        return {start->x, start->y, pageRightEdge, start->y};
    return {laterLineStart.value_or(partRect.left), end->y, end->x, end->y};
}

} // namespace qs
