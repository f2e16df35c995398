/*
 * Copies the font selected now, changes its face if the sign's map entry names one, and leaves the
 * drawing to DrawSymbol.
 */
#include "qswindows/pagesymbol.h"

#include "qscleancore/fontsymbolmap.h"
#include "qswindows/symboldrawing.h"

namespace qs::win {

void DrawPageSymbol(platform::Dc& dc, qs::SymbolIndex symbol, geom::Point<int> p)
{
    qs::LogFont other = dc.GetFont();
    const qs::SymbolEntry entry = qs::FontSymbolMap::Lookup(symbol);
    if (!entry.fontName.empty()) other.SetFaceName(entry.fontName);
    DrawSymbol(dc, symbol, p, other);
}

} // namespace qs::win
