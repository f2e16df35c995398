#include <gtest/gtest.h>

#include "platform/mapping.h"

namespace platform {
namespace {

using P = geom::Point<int>;
using S = geom::Size<int>;

TEST(Mapping, TextModeIsOnePixelPerUnitAndIgnoresExtents)
{
    Mapping m;
    m.SetWindowExt({10, 10});
    m.SetViewportExt({20, 20});
    EXPECT_EQ(m.GetWindowExt(), S(1, 1));
    m.SetWindowOrg({5, 7});
    m.SetViewportOrg({100, 200});
    EXPECT_EQ(m.LPtoDP({5, 7}), P(100, 200));
    EXPECT_EQ(m.DPtoLP({110, 190}), P(15, -3));
}

TEST(Mapping, FixedModesTurnTheYAxisUpAndScaleByResolution)
{
    Mapping m({96, 192});
    m.SetMapMode(MapMode::LoMetric); // 254 units to the inch
    EXPECT_EQ(m.LPtoDP({254, 254}), P(96, -192));
    EXPECT_EQ(m.DPtoLP({96, -192}), P(254, 254));
    m.SetViewportExt({1, 1});
    EXPECT_EQ(m.GetViewportExt(), S(96, -192)) << "a fixed mode keeps its own extents";
    m.SetMapMode(MapMode::Text);
    EXPECT_EQ(m.LPtoDP({3, 4}), P(3, 4));
}

TEST(Mapping, PageMappingOfFiftiethsOfAMillimetreRoundsToNearest)
{
    // An A4 page (210 mm = 10500 units) on a 96 dpi screen at zoom 1.5,
    // scrolled by 30 pixels, as the page window sets it up.
    Mapping m({96, 96});
    m.SetMapMode(MapMode::Anisotropic);
    m.SetWindowExt({10500, 14850});
    m.SetViewportExt({1191, 1684}); // round(10500 * 96 / 1270 * 1.5), round(14850 * 96 / 1270 * 1.5)
    m.SetViewportOrg({0, -30});
    EXPECT_EQ(m.LPtoDP({0, 0}), P(0, -30));
    EXPECT_EQ(m.LPtoDP({10500, 14850}), P(1191, 1654));
    EXPECT_EQ(m.LPtoDP({1270, 1270}), P(144, 114)); // 144.06 and 144.01 - 30
    EXPECT_EQ(m.DPtoLP({144, 114}), P(1270, 1270));
    // The logical length of two device pixels, as selection handles are sized.
    EXPECT_EQ(m.DPtoLP({2, 0})->x - m.DPtoLP({0, 0})->x, 18);
}

TEST(Mapping, IsotropicNarrowsTheWiderAxisAndKeepsSigns)
{
    const struct {
        S resolution;
        S window;
        S viewport;
        S expected;
    } cases[] = {
        {{96, 96}, {100, 100}, {200, 100}, {100, 100}},
        {{96, 96}, {100, 100}, {200, -400}, {200, -200}},
        {{96, 96}, {100, 200}, {100, 100}, {50, 100}},
        {{96, 192}, {100, 100}, {100, 100}, {50, 100}}, // pixels half as tall: same physical scale
        {{96, 96}, {1000000, 1}, {1, 1}, {1, 1}},       // never narrowed to zero
    };
    for (const auto& c : cases) {
        Mapping m(c.resolution);
        m.SetMapMode(MapMode::Isotropic);
        m.SetWindowExt(c.window);
        m.SetViewportExt(c.viewport);
        EXPECT_EQ(m.GetViewportExt(), c.expected) << c.viewport.cx << "," << c.viewport.cy;
    }
}

TEST(Mapping, ZeroExtentsAreRefusedAndUnmappablePointsGiveNothing)
{
    Mapping m;
    m.SetMapMode(MapMode::Anisotropic);
    EXPECT_EQ(m.SetWindowExt({0, 5}), S(1, 1));
    EXPECT_EQ(m.GetWindowExt(), S(1, 1));
    m.SetViewportExt({1, 100000});
    EXPECT_FALSE(m.LPtoDP({0, 100000})) << "a result beyond int is no result";
}

} // namespace
} // namespace platform
