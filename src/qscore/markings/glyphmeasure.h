#pragma once

#include "qscleancore/symbolindex.h"
#include "qswindows/symboldrawing.h"

namespace qs {

class IQSContext;

// A music sign measured on the page window's measuring device context, in
// the music font made for the context's line gap; zeros without one.
[[nodiscard]] win::GlyphMetrics MeasureGlyphOnPage(const IQSContext* context, SymbolIndex symbol);

} // namespace qs
