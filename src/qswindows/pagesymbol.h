#pragma once

#include "common/geom/point.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"

namespace qs::win {

// Draws one music sign at p in the music font selected now. A sign that the
// symbol font map puts in another font is drawn in that face at the same
// height, so a scaled page font scales every sign alike.
void DrawPageSymbol(platform::Dc& dc, qs::SymbolIndex symbol, geom::Point<int> p);

} // namespace qs::win
