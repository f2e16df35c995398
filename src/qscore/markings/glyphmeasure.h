#pragma once

#include "common/geom/size.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"

namespace qs {

class IQSContext;

// The size of a music sign in the page's music font and the shift the symbol
// font map gives it.
struct GlyphMetrics {
    geom::Size<int> size;
    geom::Size<int> offset;
};

// Measured on the device context, in the music font made for the context's
// line gap; all the device context's state is put back.
[[nodiscard]] GlyphMetrics MeasureGlyph(platform::Dc& dc, const IQSContext* context, SymbolIndex symbol);

// The same on the page window's measuring device context; zeros without one.
[[nodiscard]] GlyphMetrics MeasureGlyphOnPage(const IQSContext* context, SymbolIndex symbol);

} // namespace qs
