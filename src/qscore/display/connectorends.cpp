/*
 * Takes a connector's two ends in tick order, then chooses the chord one of its parts draws: the
 * whole span, or a piece of it where the ends are on different lines.
 */
#include "qscore/display/connectorends.h"

#include <utility>

#include "common/logger.h"
#include "qscore/display/iconnectordrawing.h"
#include "qscore/layout/layout.h"

namespace qs {

std::optional<ConnectorEnds> ConnectorEnds::Of(const IConnectorDrawing& connector, OutputDeviceType device,
                                               const Layout& layout)
{
    const auto ticks = connector.GetEndTicks();
    if (!ticks) return std::nullopt;
    const auto [fromTick, toTick] = *ticks;
    const auto start = connector.GetStartPos(device);
    if (!start) {
        QS_LOG(error) << start.error().text;
        return std::nullopt;
    }
    const auto end = connector.GetEndPos(device);
    if (!end) {
        QS_LOG(error) << end.error().text;
        return std::nullopt;
    }
    ConnectorEnds ends{*start, *end, layout.GetRulerTopForTick(fromTick), layout.GetRulerTopForTick(toTick)};
    // Positions and ruler tops swap together, so start stays the earlier tick: ends at ticks 960
    // and 480 come out as 480, 960.
    if (toTick < fromTick) {
        std::swap(ends.start, ends.end);
        std::swap(ends.startRulerTop, ends.endRulerTop);
    }
    return ends;
}

win::Chord ConnectorEnds::ChordFor(geom::Point<int> partPosition, const geom::Rect<int>& partRect, int curveHeight,
                                   int pageRightEdge) const
{
    if (OnOneLine()) return {start.x, start.y, end.x, end.y};
    // The first piece is known by its y: with start.y 100 and curveHeight 20, a part at 120 runs
    // level to the page edge.
    if (partPosition.y == start.y + curveHeight) return {start.x, start.y, pageRightEdge, start.y};
    return {partRect.left, end.y, end.x, end.y};
}

} // namespace qs
