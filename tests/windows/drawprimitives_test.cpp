/*
 * Checks small drawing helpers against a recording device: what each draws, with which pen, brush
 * and raster mode, and what is selected again afterwards. A recorded call carries its points, its
 * text and the state at the moment of drawing, so the state during a call and the state after it
 * can be tested separately. The last tests cover conversion between logical and device units and
 * the measuring of music signs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "qswindows/drawprimitives.h"
#include "qswindows/symboltext.h"
#include "testsupport/recordingdc.h"

namespace qs::win {
namespace {

using P = geom::Point<int>;
using R = geom::Rect<int>;
using platform::Rop2;
using qs::test::DcCall;
using qs::test::RecordingDc;

constexpr qs::Colour kRed{0x0000FF};

// Maps 1270 logical units to viewportExtent pixels on both axes, so 127 makes 100 units 10 pixels.
// The mode is set first because Windows ignores extents in the fixed mapping modes.
void MapAtZoom(RecordingDc& dc, int viewportExtent)
{
    dc.SetMapMode(platform::MapMode::Anisotropic);
    dc.SetWindowExt({1270, 1270});
    dc.SetViewportExt({viewportExtent, viewportExtent});
}

// Each entry is one line's start and end, as the recorder keeps both points with a LineTo.
std::vector<std::vector<P>> LinesDrawn(const RecordingDc& dc)
{
    std::vector<std::vector<P>> lines;
    for (const DcCall& call : dc.CallsNamed("LineTo")) lines.push_back(call.points);
    return lines;
}

TEST(XorDrawing, DrawsWithNotXorInAHairlinePenAndPutsTheStateBack)
{
    const std::vector<P> points{{0, 0}, {10, 5}, {20, 0}};
    // Each row pairs a helper with the one device call it should make and the pen style expected
    // during that call.
    const struct {
        const char* name;
        std::function<void(platform::Dc&)> draw;
        const char* call;
        platform::PenStyle style;
    } cases[] = {
        {"line",
         [](platform::Dc& dc) {
             DrawXorLine(dc, {1, 2, 30, 40}, kRed);
         },
         "LineTo", platform::PenStyle::Solid},
        {"dotted line",
         [](platform::Dc& dc) {
             DrawXorDottedLine(dc, {1, 2, 30, 40}, kRed);
         },
         "LineTo", platform::PenStyle::Dot},
        {"dotted rect", [](platform::Dc& dc) { DrawXorDottedRect(dc, R(1, 2, 30, 40), kRed); }, "Rectangle",
         platform::PenStyle::Dot},
        {"dotted polyline", [&](platform::Dc& dc) { DrawXorDottedPolyline(dc, points, kRed); }, "Polyline",
         platform::PenStyle::Dot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh device for each row, so the count of calls and the state afterwards belong to
        // that helper alone.
        RecordingDc dc;
        c.draw(dc);
        const auto drawn = dc.CallsNamed(c.call);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].state.rop, Rop2::NotXorPen);
        EXPECT_EQ(drawn[0].state.bkMode, platform::BkMode::Transparent);
        // Width 0 is the hairline: one pixel whatever the mapping.
        EXPECT_EQ(drawn[0].state.pen, (platform::Pen{c.style, 0, kRed}));
        EXPECT_EQ(dc.GetRop2(), Rop2::CopyPen);
        EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
        EXPECT_EQ(dc.GetBkMode(), platform::BkMode::Opaque);
    }
}

TEST(DrawDashedLine, DrawsOnlyWholeDashes)
{
    RecordingDc dc;
    DrawDashedLine(dc, {100, 50}, 10, 3, kRed, 6);
    // With length 10 and period 6 the dashes are 4 long and begin at 100 and 106. The second ends
    // exactly at 110, and a third would begin at 112, past the end.
    EXPECT_EQ(LinesDrawn(dc), (std::vector<std::vector<P>>{{{100, 50}, {104, 50}}, {{106, 50}, {110, 50}}}));
    EXPECT_EQ(dc.CallsNamed("LineTo")[0].state.pen, (platform::Pen{platform::PenStyle::Solid, 3, kRed}));
    EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
}

TEST(DrawDashedLine, APeriodBelowOneDrawsASolidLineInsteadOfStalling)
{
    // Such a period would not move forward along the line, so the whole length of 30 is expected
    // as one stroke.
    for (const int period : {0, -4}) {
        RecordingDc dc;
        DrawDashedLine(dc, {100, 50}, 30, 1, kRed, period);
        EXPECT_EQ(LinesDrawn(dc), (std::vector<std::vector<P>>{{{100, 50}, {130, 50}}})) << period;
    }
}

TEST(DrawHandle, IsFourDevicePixelsAcrossAtAnyZoomAndAbsentOnPrinters)
{
    for (const int zoom : {96, 300}) {
        RecordingDc dc;
        MapAtZoom(dc, zoom);
        DrawHandle(dc, qs::Colour::FromRgb(0, 100, 255), 1270, 1270);
        const auto rects = dc.CallsNamed("Rectangle");
        ASSERT_EQ(rects.size(), 1u);
        const auto topLeft = dc.LPtoDP(rects[0].points[0]);
        const auto bottomRight = dc.LPtoDP(rects[0].points[1]);
        // Four pixels are about 53 logical units at 96 and about 17 at 300; the tolerance of 1
        // takes up the rounding of the two corners.
        EXPECT_NEAR(bottomRight->x - topLeft->x, 4, 1) << zoom;
        EXPECT_EQ(rects[0].state.brush, platform::Brush::Solid(qs::Colour::FromRgb(0, 100, 255)));
        // The outline is the fill colour moved four fifths of the way to white: 0 becomes 204, 100
        // becomes 100 + 124 = 224, and 255 stays.
        EXPECT_EQ(rects[0].state.pen.colour, qs::Colour::FromRgb(204, 224, 255));
        EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
    }
    RecordingDc printer(platform::Technology::RasterPrinter);
    DrawHandle(printer, kRed, 100, 100);
    // Not even a pen or brush selection may reach a printer.
    EXPECT_TRUE(printer.Calls().empty());
}

TEST(DrawBlock, CentresTheBarOnXAndDrawsTheOptionalLine)
{
    RecordingDc dc;
    DrawBlock(dc, {100, 20}, 400, 15, true);
    // Half of 15 is 7 in whole numbers, so the bar runs from 93 to 107; its height of 400 is
    // measured down from y 20.
    EXPECT_EQ(dc.CallsNamed("Rectangle")[0].points, (std::vector<P>{{93, 20}, {107, 420}}));
    EXPECT_EQ(dc.CallsNamed("Rectangle")[0].state.brush, platform::Brush::Black());
    EXPECT_EQ(LinesDrawn(dc), (std::vector<std::vector<P>>{{{100, 20}, {100, 420}}}));
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
}

TEST(DrawSpacedText, CentresTheRowOnThePoint)
{
    RecordingDc dc;
    DrawSpacedText(dc, "abc", {100, 40}, 10);
    std::vector<P> places;
    std::string letters;
    for (const DcCall& call : dc.CallsNamed("TextOut")) {
        places.push_back(call.points[0]);
        letters += call.text;
    }
    // The letters begin 12 apart, so three places take 36, and half of that to the left of 100 is
    // 82.
    EXPECT_EQ(places, (std::vector<P>{{82, 40}, {94, 40}, {106, 40}}));
    EXPECT_EQ(letters, "abc");
}

TEST(UnitConversion, LengthsIgnoreTheOriginAndRectanglesConvertBothCorners)
{
    RecordingDc dc;
    MapAtZoom(dc, 127);
    dc.SetWindowOrg({5000, 3000});
    // Ten units make one pixel here. The window origin of 5000 would shift a point, but a length
    // must come out the same without it.
    EXPECT_EQ(LengthsLPtoDP(dc, {10, 100, -50, 0}), (std::array<int, 4>{1, 10, -5, 0}));
    // Corners do take the origin into account: (5100, 3200) lies 100 and 200 units from it, hence
    // (10, 20).
    EXPECT_EQ(RectLPtoDP(dc, R(5000, 3000, 5100, 3200)), R(0, 0, 10, 20));
    EXPECT_EQ(RectDPtoLP(dc, R(0, 0, 10, 20)), R(5000, 3000, 5100, 3200));
    // No rectangle in gives no rectangle out.
    EXPECT_EQ(RectDPtoLP(dc, std::nullopt), std::nullopt);
}

TEST(GetSymbolExtent, MeasuresTheSignsCharacterAndCharacterZeroForAnUnknownSign)
{
    RecordingDc dc;
    qs::LogFont font;
    font.height = -60;
    dc.SelectFont(font);
    EXPECT_EQ(GetSymbolExtent(dc, qs::SymbolIndex::ORN15), geom::Size<int>(30, 60));
    // The expected size is measured on the same device, so the test holds whatever size character
    // zero has.
    EXPECT_EQ(GetSymbolExtent(dc, static_cast<qs::SymbolIndex>(-12345)), dc.GetTextExtent(SymbolText(0)));
}

} // namespace
} // namespace qs::win
