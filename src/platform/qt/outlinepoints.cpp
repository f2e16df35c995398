#include "platform/qt/outlinepoints.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::qt {

namespace {

// Squared distance from p to the segment from a to b (to a, when they meet).
double SquaredDistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(ap, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = ap - t * ab;
    return QPointF::dotProduct(d, d);
}

} // namespace

std::vector<std::size_t> OutlinePointsThatShow(std::span<const QPointF> outline, double tolerance)
{
    const std::size_t n = outline.size();
    if (n <= 2) {
        std::vector<std::size_t> all(n);
        for (std::size_t i = 0; i < n; ++i) all[i] = i;
        return all;
    }
    // Each stretch between two kept points keeps the point furthest from the
    // segment joining them while that one lies further than the tolerance.
    // A stack, not recursion: the outline may hold thousands of points.
    std::vector<bool> kept(n, false);
    kept.front() = kept.back() = true;
    const double limit = tolerance * tolerance;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, n - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        double furthest = limit;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = SquaredDistanceToSegment(outline[i], outline[first], outline[last]);
            if (d > furthest) {
                furthest = d;
                at = i;
            }
        }
        if (at == first) continue;
        kept[at] = true;
        stretches.emplace_back(first, at);
        stretches.emplace_back(at, last);
    }
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < n; ++i)
        if (kept[i]) indices.push_back(i);
    return indices;
}

} // namespace platform::qt
