#include "qscore/render/devicemeasure.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pagefonts.h"
#include "qscore/render/renderinput.h"
#include "qswindows/basedevicecontext.h"

namespace qs::devicemeasure {

namespace {

const IPageWindow* PageOf(const RenderInput& input) { return input.Context().Ports().GetPageWindow(); }

} // namespace

std::unique_ptr<platform::Dc> MeasureDc(const RenderInput& input)
{
    const IPageWindow* page = PageOf(input);
    return page != nullptr ? page->MakeMeasureDc() : nullptr;
}

TextSize MeasureText(const RenderInput& input, const LogFont& font, std::string_view text)
{
    const auto dc = MeasureDc(input);
    if (!dc) return {};
    win::BaseDeviceContext scope(dc.get());
    scope.SelectFont(font);
    return {dc->GetTextExtent(text), dc->GetTextMetrics().descent};
}

std::optional<geom::Rect<int>> MeasureTextBox(const RenderInput& input, const LogFont& font, std::string_view text)
{
    const IPageWindow* page = PageOf(input);
    return page != nullptr ? page->MeasureTextBox(font, text) : std::nullopt;
}

win::GlyphMetrics MeasureGlyph(const RenderInput& input, SymbolIndex symbol)
{
    const auto dc = MeasureDc(input);
    if (!dc) return {};
    const int gap = input.Geometry().GetLineGap();
    return win::MeasureGlyph(*dc, PageFonts::MusicFor(&input.Services(), gap), symbol);
}

} // namespace qs::devicemeasure
