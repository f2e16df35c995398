#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace platform::qt {

// Which points of a polygon's outline (device units, as exact as they were
// worked out) a printer needs: a point that lies within `tolerance` of the
// line through the points kept on either side of it changes nothing the
// device can show. The first and last points are always kept. A curve drawn
// as many short edges keeps the few points that shape it, and a printout of
// many ties and slurs is written and compressed in a fraction of the work.
std::vector<std::size_t> OutlinePointsThatShow(std::span<const QPointF> outline, double tolerance);

} // namespace platform::qt
