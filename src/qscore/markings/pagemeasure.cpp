/*
 * Measures text on a device context obtained from the page window, giving its extent and the
 * font's descent. Without a page or context the result is a default TextSize.
 */
#include "qscore/markings/pagemeasure.h"

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iwindowports.h"
#include "qswindows/basedevicecontext.h"

namespace qs::pagemeasure {

std::unique_ptr<platform::Dc> MeasureDc(const IWindowPorts* context)
{
    const IPageWindow* page = context != nullptr ? context->GetPageWindow() : nullptr;
    return page != nullptr ? page->MakeMeasureDc() : nullptr;
}

TextSize MeasureText(const IWindowPorts* context, const LogFont& font, std::string_view text)
{
    const auto dc = MeasureDc(context);
    if (!dc) return {};
    // Declared after dc, the scope is destroyed first, while the device context it works on still
    // exists.
    win::BaseDeviceContext scope(dc.get());
    scope.SelectFont(font);
    return {dc->GetTextExtent(text), dc->GetTextMetrics().descent};
}

} // namespace qs::pagemeasure
