#include <gtest/gtest.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/qt/outlinepoints.h"

namespace platform::qt {
namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - a - t * ab;
    return std::sqrt(QPointF::dotProduct(d, d));
}

// How far any point left out lies from the edge that now passes it by.
double FurthestLeftOut(const std::vector<QPointF>& outline, const std::vector<std::size_t>& kept)
{
    double furthest = 0;
    for (std::size_t k = 1; k < kept.size(); ++k) {
        for (std::size_t i = kept[k - 1] + 1; i < kept[k]; ++i)
            furthest = std::max(furthest, DistanceToSegment(outline[i], outline[kept[k - 1]], outline[kept[k]]));
    }
    return furthest;
}

TEST(OutlinePointsThatShow, KeepsTheCornersAndLeavesOutWhatLiesOnTheLines)
{
    std::vector<QPointF> line;
    for (int i = 0; i < 100; ++i) line.emplace_back(3.0 * i, 2.0 * i);
    EXPECT_EQ(OutlinePointsThatShow(line, 0.25), (std::vector<std::size_t>{0, 99}));

    // A square with a point halfway along each side, closed on its start.
    const std::vector<QPointF> square{{0, 0},    {50, 0},  {100, 0}, {100, 50}, {100, 100},
                                      {50, 100}, {0, 100}, {0, 50},  {0, 0}};
    EXPECT_EQ(OutlinePointsThatShow(square, 0.25), (std::vector<std::size_t>{0, 2, 4, 6, 8}));

    const std::vector<QPointF> two{{0, 0}, {0, 0}};
    EXPECT_EQ(OutlinePointsThatShow(two, 0.25).size(), 2U);
    EXPECT_TRUE(OutlinePointsThatShow({}, 0.25).empty());
}

// A tie's outer edge out and inner edge back, as printed at 1200 dots to
// the inch: 130 points, of which a few dozen shape it to half a dot.
TEST(OutlinePointsThatShow, ACurveKeepsTheFewPointsThatShapeItWithinTheTolerance)
{
    std::vector<QPointF> tie;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double a = std::numbers::pi * i / steps;
        tie.emplace_back(300 - 300 * std::cos(a), -60 * std::sin(a));
    }
    for (int i = steps; i >= 0; --i) {
        const double a = std::numbers::pi * i / steps;
        tie.emplace_back(300 - 300 * std::cos(a), -48 * std::sin(a));
    }
    const auto kept = OutlinePointsThatShow(tie, 0.5);
    EXPECT_LT(kept.size(), tie.size() / 2);
    EXPECT_LE(FurthestLeftOut(tie, kept), 0.5);
    EXPECT_EQ(kept.front(), 0U);
    EXPECT_EQ(kept.back(), tie.size() - 1);
}

} // namespace
} // namespace platform::qt
