#pragma once

#include <optional>
#include <string>

#include "common/geom/size.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/titlemeasure.h"
#include "qscore/song/isong.h"

namespace platform {
class Dc;
} // namespace platform

namespace qs {

class IFont;
class RenderInput;

// Lays out the current page of the input's context for one kind of device and
// fills the display list with its parts, made with the input. The page window does this before it paints a
// page that needs rebuilding, and printing and export before each page they
// draw; nothing is drawn here.
class PageBuilder {
public:
    // The stave titles and the texts drawn in the stave font are measured on dc.
    static void DoPage(const RenderInput& input, platform::Dc& dc, OutputDeviceType device,
                       std::optional<Tick> changedFrom = std::nullopt);
    // titleMeasure sizes a text in a song font (stave titles while lines are
    // laid out); staveMeasure sizes a text in the stave font. Given the first
    // tick an edit changed, the lines above the line that holds it keep their
    // layout and parts from the page's last build where they still can, and
    // only the lines from there on are laid out and made again.
    static void DoPage(const RenderInput& input, OutputDeviceType device, const TitleMeasure& titleMeasure,
                       const TextMeasure& staveMeasure, std::optional<Tick> changedFrom = std::nullopt);

    // The size of a text in a song font on the device, in page units, with
    // one line gap of room added to the width; (0, 0) for a font that is not
    // one of the program's. The device keeps its font.
    [[nodiscard]] static geom::Size<int> TextExtents(platform::Dc& dc, const IFont* font, const std::string& text,
                                                     int lineGap);
};

} // namespace qs
