/*
 * Draws single music signs and measures their size and offset, using the glyph index, font name
 * and offset percentages of the symbol font map. DrawSymbol counts on the main font being selected
 * already, while the measuring functions select it themselves in a scope that gives the caller's
 * font back.
 */
#include "qswindows/symboldrawing.h"

#include <cmath>

#include "platform/outputdevicetypeof.h"
#include "qscleancore/fontsymbolmap.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboltext.h"

namespace qs::win {

namespace {

int PercentOf(int percent, int length)
{
    // Halves round away from zero: 50 percent of 25 gives 13, and -50 percent gives -13.
    return static_cast<int>(std::lround(percent * static_cast<double>(length) / 100.0));
}

} // namespace

// A page draws thousands of signs, nearly all in the font in use: the entry
// is read in place and a font is changed only for the second font's signs.
void DrawSymbol(platform::Dc& dc, qs::SymbolIndex symbol, geom::Point<int> p, const qs::LogFont& secondFont)
{
    const qs::SymbolEntry* entry = qs::FontSymbolMap::Find(symbol);
    // A sign without an entry, or whose index has a zero low byte, draws nothing.
    if (entry == nullptr || (entry->index & 0xFF) == 0) return;
    if (entry->fontName.empty()) {
        DrawText(dc, p, SymbolText(entry->index));
        return;
    }
    BaseDeviceContext scope(&dc);
    scope.SelectFont(secondFont);
    DrawText(dc, p, SymbolText(entry->index));
}

geom::Size<int> GetSymbolOffset(platform::Dc& dc, const std::optional<qs::LogFont>& mainFont, qs::SymbolIndex symbol,
                                qs::OutputDeviceType deviceType)
{
    if (!qs::FontSymbolMap::Current().contains(symbol)) return {0, 0};
    // This must come before the extent is taken, which is measured in the font selected at that
    // moment.
    const BaseDeviceContext scope = make_basedevicecontext(&dc, mainFont, deviceType);
    const qs::SymbolEntry entry = qs::FontSymbolMap::Lookup(symbol);
    const geom::Size<int> extent = GetSymbolExtent(dc, symbol);
    return {PercentOf(entry.xOffsetAsPercent, extent.cx), PercentOf(entry.yOffsetAsPercent, extent.cy)};
}

GlyphMetrics MeasureGlyph(platform::Dc& dc, const qs::LogFont& musicFont, qs::SymbolIndex symbol)
{
    const auto device = platform::OutputDeviceTypeOf(dc);
    const auto scope = make_basedevicecontext(&dc, musicFont, device);
    // GetSymbolOffset opens a scope of its own inside this one; it ends first and returns to the
    // music font set here.
    return {GetSymbolExtent(dc, symbol), GetSymbolOffset(dc, musicFont, symbol, device)};
}

} // namespace qs::win
