#include "qscore/markings/markingdrawing.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qswindows/scaledfont.h"

namespace qs::markingdrawing {

OutputDeviceType OutputKindOf(const platform::Dc& dc)
{
    switch (dc.GetTechnology()) {
    case platform::Technology::RasterPrinter:
        return OutputDeviceType::Printer;
    case platform::Technology::Metafile:
        return OutputDeviceType::Metafile;
    default:
        return OutputDeviceType::Screen;
    }
}

LogFont MusicFontFor(const IQSContext* context, int lineGap)
{
    const auto flags = context != nullptr ? context->GetControlFlags() : nullptr;
    const ControlFlags defaults;
    return win::CreateScaledFont(1.0, flags ? flags->musicFontName : defaults.musicFontName, lineGap);
}

win::BaseDeviceContext SignScope(platform::Dc& dc, const IQSContext* context, int lineGap)
{
    return win::make_basedevicecontext(&dc, MusicFontFor(context, lineGap), OutputKindOf(dc));
}

void ShowAgain(const IQSContext* context, const std::shared_ptr<MusicObjectImpl>& object)
{
    DisplayList* list = context != nullptr ? context->GetDisplayList() : nullptr;
    if (list != nullptr && object) list->ShowObjectOnDisplay(object);
}

} // namespace qs::markingdrawing
