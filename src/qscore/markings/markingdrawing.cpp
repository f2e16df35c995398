/*
 * Builds the music font and drawing scope for signs and asks for their repainting. SignScope gets
 * its font from MusicFontFor, so both follow the same control flags.
 */
#include "qscore/markings/markingdrawing.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/pagefonts.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs::markingdrawing {

LogFont MusicFontFor(const IQSContext* context, int lineGap)
{
    const auto flags = context != nullptr ? context->GetControlFlags() : nullptr;
    // These defaults supply the font name when there is no context or no flags; as a named local,
    // they keep the c_str pointer valid during the call.
    const ControlFlags defaults;
    return PageFonts::MakeSymbolLogFont(flags ? flags->musicFontName.c_str() : defaults.musicFontName.c_str(),
                                        PageFonts::SymbolHeight(lineGap));
}

win::BaseDeviceContext SignScope(platform::Dc& dc, const IQSContext* context, int lineGap)
{
    return win::make_basedevicecontext(&dc, MusicFontFor(context, lineGap), platform::OutputDeviceTypeOf(dc));
}

void ShowAgain(const IQSContext* context, const std::shared_ptr<MusicObjectImpl>& object)
{
    // A missing context, display list or object makes this a no-op.
    DisplayList* list = context != nullptr ? context->GetDisplayList() : nullptr;
    if (list != nullptr && object) list->ShowObjectOnDisplay(object);
}

} // namespace qs::markingdrawing
