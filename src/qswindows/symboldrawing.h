#pragma once

#include <optional>

#include "common/geom/point.h"
#include "common/geom/size.h"
#include "common/logfont.h"
#include "common/outputdevicetype.h"
#include "platform/dc.h"
#include "qscleancore/symbolindex.h"

// Music signs: each is one character of a music font, found in the symbol
// font map.
namespace qs::win {

// Draws one sign at p in the alignment set now. A sign of the second music
// font is drawn in `secondFont`, and the font in use is selected again after.
// The map's offsets are not applied: callers add GetSymbolOffset themselves.
// A sign the map lacks draws nothing.
void DrawSymbol(platform::Dc& dc, qs::SymbolIndex symbol, geom::Point<int> p, const qs::LogFont& secondFont);

// The map's shift of a sign, in logical units: its percentages of the sign's
// size measured in the main music font, rounded half away from zero; (0, 0)
// for a sign the map lacks.
geom::Size<int> GetSymbolOffset(platform::Dc& dc, const std::optional<qs::LogFont>& mainFont, qs::SymbolIndex symbol,
                                qs::OutputDeviceType deviceType);

// The size of a sign in the music font and the shift the symbol font map
// gives it.
struct GlyphMetrics {
    geom::Size<int> size;
    geom::Size<int> offset;
};

// Measured on the device context in the music font; all the device context's
// state is put back.
[[nodiscard]] GlyphMetrics MeasureGlyph(platform::Dc& dc, const qs::LogFont& musicFont, qs::SymbolIndex symbol);

} // namespace qs::win
