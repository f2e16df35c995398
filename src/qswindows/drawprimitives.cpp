/*
 * Draws lines, text and small shapes on a device context and converts between logical and device
 * units. Routines that select a pen, brush or mode do so through a local BaseDeviceContext, whose
 * destructor puts the earlier one back on every way out; the plain ones pass straight to the
 * device context. The drag shapes share PrepareXor, so a shape is erased by drawing it again with
 * the same points, style and colour. Conversions that fail come back as empty optionals, or as
 * zero from LengthsLPtoDP.
 */
#include "qswindows/drawprimitives.h"

#include "qscleancore/fontsymbolmap.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/symboltext.h"

namespace qs::win {

namespace {

// Sets up a not-XOR pen for one piece of drag feedback; the scope puts it back.
void PrepareXor(BaseDeviceContext& scope, platform::PenStyle style, qs::Colour colour)
{
    // Transparent mode leaves the gaps of a dotted pen alone; in opaque mode they would be drawn
    // in the background colour.
    scope.SetBkMode(platform::BkMode::Transparent);
    // Width 0 gives a line one device pixel wide at any scale, and the dotted style needs a pen
    // that thin.
    scope.SelectPen(platform::Pen{style, 0, colour});
    // The result is NOT (screen XOR pen): a screen byte 0x0F under a pen byte 0x33 becomes 0xC3,
    // and a second drawing turns that back into 0x0F.
    scope.SetRop2(platform::Rop2::NotXorPen);
}

void DrawXorChord(platform::Dc& dc, const Chord& line, platform::PenStyle style, qs::Colour colour)
{
    BaseDeviceContext scope(&dc);
    PrepareXor(scope, style, colour);
    dc.MoveTo(line.Start());
    dc.LineTo(line.End());
}

std::optional<geom::Rect<int>> ConvertCorners(std::optional<geom::Point<int>> topLeft,
                                              std::optional<geom::Point<int>> bottomRight)
{
    // One corner that fails empties the whole result. The corners are not reordered, so a mapping
    // that flips an axis swaps which of top and bottom is larger.
    if (!topLeft || !bottomRight) return std::nullopt;
    return geom::Rect<int>{topLeft->x, topLeft->y, bottomRight->x, bottomRight->y};
}

} // namespace

platform::Pen SolidPen(int width, qs::Colour colour) { return platform::Pen{platform::PenStyle::Solid, width, colour}; }

std::optional<geom::Point<int>> PointLPtoDP(const platform::Dc& dc, geom::Point<int> p) { return dc.LPtoDP(p); }

std::optional<geom::Rect<int>> RectLPtoDP(const platform::Dc& dc, const geom::Rect<int>& rect)
{
    return ConvertCorners(dc.LPtoDP({rect.left, rect.top}), dc.LPtoDP({rect.right, rect.bottom}));
}

std::optional<geom::Point<int>> PointDPtoLP(const platform::Dc& dc, geom::Point<int> p) { return dc.DPtoLP(p); }

std::optional<geom::Rect<int>> RectDPtoLP(const platform::Dc& dc, const std::optional<geom::Rect<int>>& rect)
{
    // An empty rectangle passes through, so the result of an earlier conversion can be handed in
    // unchecked.
    if (!rect) return std::nullopt;
    return ConvertCorners(dc.DPtoLP({rect->left, rect->top}), dc.DPtoLP({rect->right, rect->bottom}));
}

std::array<int, 4> LengthsLPtoDP(const platform::Dc& dc, const std::array<int, 4>& values)
{
    std::array<int, 4> lengths{};
    // Subtracting the converted origin leaves only the scale: if 0 maps to 30 and 100 maps to 80,
    // the length is 50. Without an origin all the lengths are zero; a single value that fails is
    // zero in its own place.
    const auto origin = dc.LPtoDP({0, 0});
    if (!origin) return lengths;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto end = dc.LPtoDP({values[i], 0});
        lengths[i] = end ? end->x - origin->x : 0;
    }
    return lengths;
}

std::optional<geom::Point<int>> MoveTo(platform::Dc& dc, int x, int y) { return dc.MoveTo({x, y}); }

bool LineTo(platform::Dc& dc, int x, int y) { return dc.LineTo({x, y}); }

bool DrawText(platform::Dc& dc, geom::Point<int> p, std::string_view text) { return dc.TextOut(p, text); }

bool DrawClippedText(platform::Dc& dc, geom::Point<int> p, const geom::Rect<int>& rect, std::string_view text)
{
    return dc.ExtTextOut(p, platform::textout::Clipped, rect, text);
}

void DrawSpacedText(platform::Dc& dc, std::string_view text, geom::Point<int> p, int characterWidth)
{
    // A width of 10 gives cells of 12, so three characters start at p.x - 18 and their cells end
    // at p.x + 18.
    const int cell = characterWidth * 6 / 5;
    const int length = static_cast<int>(text.size());
    int x = p.x - length * cell / 2;
    // This steps through bytes, so the text must hold one byte per character.
    for (std::size_t i = 0; i < text.size(); ++i, x += cell) DrawText(dc, {x, p.y}, text.substr(i, 1));
}

geom::Size<int> GetSymbolExtent(const platform::Dc& dc, qs::SymbolIndex symbol)
{
    return dc.GetTextExtent(SymbolText(qs::FontSymbolMap::Lookup(symbol).index));
}

void DrawXorLine(platform::Dc& dc, const Chord& line, qs::Colour colour)
{
    DrawXorChord(dc, line, platform::PenStyle::Solid, colour);
}

void DrawXorDottedLine(platform::Dc& dc, const Chord& line, qs::Colour colour)
{
    DrawXorChord(dc, line, platform::PenStyle::Dot, colour);
}

void DrawXorDottedRect(platform::Dc& dc, const geom::Rect<int>& rect, qs::Colour colour)
{
    BaseDeviceContext scope(&dc);
    PrepareXor(scope, platform::PenStyle::Dot, colour);
    dc.Rectangle(rect);
}

void DrawXorDottedPolyline(platform::Dc& dc, std::span<const geom::Point<int>> points, qs::Colour colour)
{
    BaseDeviceContext scope(&dc);
    PrepareXor(scope, platform::PenStyle::Dot, colour);
    dc.Polyline(points);
}

void DrawBlock(platform::Dc& dc, geom::Point<int> top, int height, int width, bool withLine)
{
    BaseDeviceContext scope(&dc);
    scope.SelectPen(platform::Pen::Black());
    scope.SelectBrush(platform::Brush::Black());
    // Half the width goes to each side in whole units, so an odd width loses one: 5 reaches from
    // top.x - 2 to top.x + 2.
    dc.Rectangle({top.x - width / 2, top.y, top.x + width / 2, top.y + height});
    if (withLine) {
        dc.MoveTo(top);
        dc.LineTo({top.x, top.y + height});
    }
}

void DrawDashedLine(platform::Dc& dc, geom::Point<int> start, int length, int penWidth, qs::Colour colour, int period)
{
    BaseDeviceContext scope(&dc);
    scope.SelectPen(SolidPen(penWidth, colour));
    const int end = start.x + length;
    // A period below one (a page with a line gap under one unit) would never
    // move along the line; such a line is drawn solid.
    if (period < 1) {
        if (length <= 0) return;
        dc.MoveTo(start);
        dc.LineTo({end, start.y});
        return;
    }
    // Two thirds of a period are line and the rest is gap. With a period of 9 and a length of 20
    // the dashes run from 0 to 6 and from 9 to 15; the next would end at 24 and is left out.
    const int dash = 2 * period / 3;
    for (int x = start.x; x + dash <= end; x += period) {
        dc.MoveTo({x, start.y});
        dc.LineTo({x + dash, start.y});
    }
}

qs::Colour LighterTint(qs::Colour colour)
{
    // The fraction is cut off, and the result stays within a byte: 0 becomes 204, 100 becomes 224
    // and 255 stays 255.
    const auto lighter = [](std::uint8_t c) { return static_cast<std::uint8_t>(c + (255 - c) * 0.8); };
    return qs::Colour::FromRgb(lighter(colour.Red()), lighter(colour.Green()), lighter(colour.Blue()));
}

void DrawHandle(platform::Dc& dc, qs::Colour colour, int x, int y)
{
    if (dc.GetTechnology() == platform::Technology::RasterPrinter) return;
    // Two device pixels are measured in logical units, so the handle keeps its size on the screen
    // at any zoom. At 5 units per pixel h is 10, and the square is 20 units or four pixels wide.
    const auto left = dc.DPtoLP({0, 0});
    const auto right = dc.DPtoLP({2, 0});
    if (!left || !right) return;
    const int h = right->x - left->x;
    BaseDeviceContext scope(&dc);
    scope.SelectBrush(platform::Brush::Solid(colour));
    scope.SelectPen(platform::Pen{platform::PenStyle::Solid, 0, LighterTint(colour)});
    dc.Rectangle({x - h, y - h, x + h, y + h});
}

} // namespace qs::win
