#pragma once

#include <memory>

#include "common/geom/size.h"
#include "common/logfont.h"
#include "platform/dc.h"

namespace qs {

class IWindowPorts;

// Where texts and signs are measured before they are drawn: on a device
// context of the page window, mapped like the page.
namespace pagemeasure {

// The page window's measuring device context; none without a window.
[[nodiscard]] std::unique_ptr<platform::Dc> MeasureDc(const IWindowPorts* context);

// The size of a text in a font, and the font's descent; zeros when nothing
// can measure it.
struct TextSize {
    geom::Size<int> size;
    int descent{0};
};
[[nodiscard]] TextSize MeasureText(const IWindowPorts* context, const LogFont& font, std::string_view text);

} // namespace pagemeasure

} // namespace qs
