/*
 * Sizes one music sign by getting a measuring device context first and then the music font for the
 * page's line gap.
 */
#include "qscore/markings/glyphmeasure.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/markings/pagemeasure.h"

namespace qs {

win::GlyphMetrics MeasureGlyphOnPage(const IQSContext* context, SymbolIndex symbol)
{
    const auto dc = pagemeasure::MeasureDc(context != nullptr ? &context->Ports() : nullptr);
    // Must precede the lines below, which dereference context.
    if (!dc) return {};
    const int gap = context->PageGeometry().GetLineGap();
    return win::MeasureGlyph(*dc, PageFonts::MusicFor(&context->Services(), gap), symbol);
}

} // namespace qs
