/*
 * Measures texts and music signs through the page window, and converts boxes from device pixels
 * into logical units. MeasureText and MeasureGlyph each make a short-lived device context with
 * MeasureDc, while MeasureTextBox asks the window directly. Without a page window the results are
 * empty or zero instead of an error, so callers have to expect zero sizes.
 */
#include "qscore/render/devicemeasure.h"

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pagefonts.h"
#include "qscore/render/renderinput.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs::devicemeasure {

namespace {

// May be null; both users test it before use.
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
    // Declared after dc, so it is destroyed first while its raw pointer is still valid. The font
    // must be selected before the extent and descent are read.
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

// Covers both ways of placing: a width of 10 reaches 10 to the right when it starts at the origin
// and 5 each way when centred. An extent of 10 by 20 gives -10, -20, 10, 20.
geom::Rect<int> BaselineReach(geom::Size<int> extent) { return {-extent.cx, -extent.cy, extent.cx, extent.cy}; }

geom::Rect<int> SignReach(const RenderInput& input, SymbolIndex symbol, geom::Point<int> at)
{
    const geom::Size<int> extent = MeasureGlyph(input, symbol).size;
    // Without this, a sign that could not be measured would yield a zero-size box moved to the
    // point instead of the default one.
    if (extent.cx == 0 && extent.cy == 0) return {};
    return BaselineReach(extent).Offset(at.x, at.y);
}

geom::Rect<int> PixelsToLogical(const platform::Dc& dc, const geom::Rect<int>& pixels)
{
    // Subtracting the mapped origin removes the mapping's shift and leaves its scale: if 0 maps to
    // 50 and 4 to 58, the result is 8. Normalizing covers a mapping that reverses an axis.
    const auto origin = win::PointDPtoLP(dc, {0, 0});
    const auto topLeft = win::PointDPtoLP(dc, pixels.TopLeft());
    const auto bottomRight = win::PointDPtoLP(dc, pixels.BottomRight());
    if (!origin || !topLeft || !bottomRight) return {};
    return geom::Rect<int>{topLeft->x - origin->x, topLeft->y - origin->y, bottomRight->x - origin->x,
                           bottomRight->y - origin->y}
        .Normalized();
}

} // namespace qs::devicemeasure
