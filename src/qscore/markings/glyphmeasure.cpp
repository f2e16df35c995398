#include "qscore/markings/glyphmeasure.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/markings/pagemeasure.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

GlyphMetrics MeasureGlyph(platform::Dc& dc, const IQSContext* context, SymbolIndex symbol)
{
    const int gap = context != nullptr ? context->PageGeometry().GetLineGap() : 0;
    const LogFont font = PageFonts::MusicFor(context != nullptr ? &context->Services() : nullptr, gap);
    const auto device = platform::OutputDeviceTypeOf(dc);
    const auto scope = win::make_basedevicecontext(&dc, font, device);
    return {win::GetSymbolExtent(dc, symbol), win::GetSymbolOffset(dc, font, symbol, device)};
}

GlyphMetrics MeasureGlyphOnPage(const IQSContext* context, SymbolIndex symbol)
{
    const auto dc = pagemeasure::MeasureDc(context != nullptr ? &context->Ports() : nullptr);
    if (!dc) return {};
    return MeasureGlyph(*dc, context, symbol);
}

} // namespace qs
