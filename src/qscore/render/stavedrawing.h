#pragma once

#include <string>

#include "platform/dc.h"

namespace qs {

class IDisplayable;
class RenderInput;
class IStaveView;

// The painters of the parts the layout of a line makes for a stave: the
// staff, the brace or bracket to the stave above, the titles, the bar lines
// and the bar numbers. Each reads where to draw from the part and puts back
// whatever it changes in the device context.
class StaveDrawing {
public:
    // Whether the stave's name is drawn as its title.
    [[nodiscard]] static bool IsTitleShown(const std::string& name);
    // Picks the painter by the part's type; other types draw nothing.
    static void Draw(platform::Dc& dc, const IStaveView& stave, const RenderInput& input, const IDisplayable& part);

    static void DrawStave(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                          const IDisplayable& part);
    static void DrawBrace(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                          const IDisplayable& part);
    static void DrawTitle(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                          const IDisplayable& part);
    static void DrawShortTitle(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                               const IDisplayable& part);
    static void DrawBarNumber(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                              const IDisplayable& part);
    static void DrawBarLine(platform::Dc& dc, const IStaveView& stave, const RenderInput& input,
                            const IDisplayable& part);
};

} // namespace qs
