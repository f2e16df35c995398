#pragma once

#include <string_view>

#include "common/geom/size.h"
#include "common/logfont.h"
#include "platform/textmetrics.h"

namespace platform {

// Measures text in a logical font, in the font's own (logical) units, the same
// for every device: what a device context without a font engine of its own
// (a metafile) asks.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;

    virtual geom::Size<int> GetTextExtent(const qs::LogFont& font, std::string_view text) const = 0;
    virtual TextMetrics GetTextMetrics(const qs::LogFont& font) const = 0;
};

} // namespace platform
