/*
 * Measures one character of the page's music font, sized by the page's current line gap, on a
 * device context made by the page window, and gives its horizontal extent.
 */
#include "qscore/io/ornamentglyphwidth.h"

#include "qscleancore/symbolindex.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pagefonts.h"
#include "qswindows/symboldrawing.h"

namespace qs {

int OrnamentGlyphWidth(const IQSContext* context, int characterCode)
{
    const IPageWindow* page = context != nullptr ? context->Ports().GetPageWindow() : nullptr;
    const auto dc = page != nullptr ? page->MakeMeasureDc() : nullptr;
    // A missing context, page window or device context all end here.
    if (!dc) return 0;
    const LogFont font = PageFonts::MusicFor(&context->Services(), context->PageGeometry().GetLineGap());
    return win::MeasureGlyph(*dc, font, static_cast<SymbolIndex>(characterCode)).size.cx;
}

} // namespace qs
