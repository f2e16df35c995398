/*
 * Opens the drawing scope for music signs, with a font chosen by line gap; a null context is
 * allowed and hands null services to the font lookup.
 */
#include "qscore/render/markingdrawing.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"

namespace qs::markingdrawing {

win::BaseDeviceContext SignScope(platform::Dc& dc, const IQSContext* context, int lineGap)
{
    return win::make_basedevicecontext(
        &dc, PageFonts::MusicFor(context != nullptr ? &context->Services() : nullptr, lineGap),
        platform::OutputDeviceTypeOf(dc));
}

} // namespace qs::markingdrawing
