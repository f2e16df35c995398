#include "qscore/markings/glyphmeasure.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/markingdrawing.h"
#include "qscore/markings/pagemeasure.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

GlyphMetrics MeasureGlyph(platform::Dc& dc, const IQSContext* context, SymbolIndex symbol)
{
    const int gap = context != nullptr ? context->GetLineGap() : 0;
    const LogFont font = markingdrawing::MusicFontFor(context, gap);
    const auto scope = markingdrawing::SignScope(dc, context, gap);
    return {win::GetSymbolExtent(dc, symbol), win::GetSymbolOffset(dc, font, symbol, platform::OutputDeviceTypeOf(dc))};
}

GlyphMetrics MeasureGlyphOnPage(const IQSContext* context, SymbolIndex symbol)
{
    const auto dc = pagemeasure::MeasureDc(context);
    if (!dc) return {};
    return MeasureGlyph(*dc, context, symbol);
}

} // namespace qs
