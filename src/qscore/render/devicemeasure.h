#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "common/logfont.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"
#include "qswindows/symboldrawing.h"

namespace qs {

class RenderInput;

// Where texts and signs are measured before they are drawn: on the page
// window of the input's context, mapped like the page. Render measures what
// it places, so the score objects need no window to be placed.
namespace devicemeasure {

// The page window's measuring device context; none without a window.
[[nodiscard]] std::unique_ptr<platform::Dc> MeasureDc(const RenderInput& input);

// The size of a text in a font, and the font's descent; zeros when nothing
// can measure it.
struct TextSize {
    geom::Size<int> size;
    int descent{0};
};
[[nodiscard]] TextSize MeasureText(const RenderInput& input, const LogFont& font, std::string_view text);

// The box a text takes in the font from the start of its baseline, measured
// alike for every device; none when the page window cannot measure text.
[[nodiscard]] std::optional<geom::Rect<int>> MeasureTextBox(const RenderInput& input, const LogFont& font,
                                                            std::string_view text);

// A music sign in the page's music font; zeros when nothing can measure it.
[[nodiscard]] win::GlyphMetrics MeasureGlyph(const RenderInput& input, SymbolIndex symbol);

// What a sign or text of this extent may cover when drawn on its baseline at
// the origin, whether it starts or is centred there: its width each way and
// its whole height above and below. A part's box must hold what the part
// draws, as only the box is repainted when the part comes or goes.
[[nodiscard]] geom::Rect<int> BaselineReach(geom::Size<int> extent);

// What a music sign drawn on its baseline at the point in the page's music
// font may cover; empty when nothing can measure it.
[[nodiscard]] geom::Rect<int> SignReach(const RenderInput& input, SymbolIndex symbol, geom::Point<int> at);

// A box in device pixels around a point, as the same box around it in the
// device context's logical units.
[[nodiscard]] geom::Rect<int> PixelsToLogical(const platform::Dc& dc, const geom::Rect<int>& pixels);

} // namespace devicemeasure

} // namespace qs
