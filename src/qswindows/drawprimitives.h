#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "common/colour.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "platform/dc.h"
#include "platform/pen.h"
#include "qscleancore/symbolindex.h"
#include "qswindows/chord.h"

// The drawing every picture of the score shares. Each routine puts back what
// it changes in the device context before it returns, so they may be called
// in any order. Coordinates and widths are logical units.
namespace qs::win {

// The pen a width and colour give: width 1 and solid is what the stock pens are.
platform::Pen SolidPen(int width, qs::Colour colour);

// Unit conversion; empty when the mapping cannot convert.
std::optional<geom::Point<int>> PointLPtoDP(const platform::Dc& dc, geom::Point<int> p);
std::optional<geom::Rect<int>> RectLPtoDP(const platform::Dc& dc, const geom::Rect<int>& rect);
std::optional<geom::Point<int>> PointDPtoLP(const platform::Dc& dc, geom::Point<int> p);
std::optional<geom::Rect<int>> RectDPtoLP(const platform::Dc& dc, const std::optional<geom::Rect<int>>& rect);
// Each value as a horizontal device length, whatever the origins.
std::array<int, 4> LengthsLPtoDP(const platform::Dc& dc, const std::array<int, 4>& values);

std::optional<geom::Point<int>> MoveTo(platform::Dc& dc, int x, int y);
bool LineTo(platform::Dc& dc, int x, int y);
bool DrawText(platform::Dc& dc, geom::Point<int> p, std::string_view text);
bool DrawClippedText(platform::Dc& dc, geom::Point<int> p, const geom::Rect<int>& rect, std::string_view text);
// One character at a time in cells of 6/5 the character width, centred on p.
void DrawSpacedText(platform::Dc& dc, std::string_view text, geom::Point<int> p, int characterWidth);
// The size of a sign in the font selected now.
geom::Size<int> GetSymbolExtent(const platform::Dc& dc, qs::SymbolIndex symbol);

// Drag feedback: drawn with not-XOR so drawing the same shape twice gives the
// picture back.
void DrawXorLine(platform::Dc& dc, const Chord& line, qs::Colour colour);
void DrawXorDottedLine(platform::Dc& dc, const Chord& line, qs::Colour colour);
void DrawXorDottedRect(platform::Dc& dc, const geom::Rect<int>& rect, qs::Colour colour);
void DrawXorDottedPolyline(platform::Dc& dc, std::span<const geom::Point<int>> points, qs::Colour colour);

// A thick bar line hanging from top, optionally with a hairline down its middle.
void DrawBlock(platform::Dc& dc, geom::Point<int> top, int height, int width, bool withLine);
// A horizontal dashed line; only whole dashes are drawn.
void DrawDashedLine(platform::Dc& dc, geom::Point<int> start, int length, int penWidth, qs::Colour colour, int period);
// A selection handle four device pixels across; printers get none.
void DrawHandle(platform::Dc& dc, qs::Colour colour, int x, int y);
// The handle's outline colour: each channel 80 % of the way to white.
qs::Colour LighterTint(qs::Colour colour);

} // namespace qs::win
