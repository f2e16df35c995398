#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

class Ruler;

// What the bar marks of the whole song share: one selectable part on the
// line's first shown stave and a drawn-only part on every further one, and
// the bars and dots they are drawn with. Each mark draws its own bars.
class JumpRenderer : public KindRenderer {
public:
    // The mark on the bar line at or just after its tick, or before the
    // signs that open a line.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // A mark's parts get their rectangles from the line they stand on.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;

protected:
    // A mark that closes a bar where a line breaks closes the line before:
    // it stands on that line's last bar line, not after the next line's
    // clef and signatures, and the page that holds that end draws it. A
    // mark anywhere else stands where CreateParts puts it.
    [[nodiscard]] DisplayObjects LineClosingParts(const std::shared_ptr<IMusicObjectView>& object,
                                                  const RenderInput& input, OutputDeviceType device) const;
    // The parts of a bar mark at x on the staves the line shows on the device,
    // each halfWidth to either side of x. A stave joined to the one above gets
    // a part that reaches up to that stave's bottom line, so the bar crosses
    // the gap. The parts belong to the line that holds partTick.
    [[nodiscard]] DisplayObjects BarParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                          OutputDeviceType device, const Ruler& line, int x, int halfWidth,
                                          Tick partTick) const;
    // A filled bar of the width centred on x, from the top of the part's
    // rectangle to its bottom.
    static void DrawBar(const RenderInput& input, platform::Dc& dc, const IDisplayable& part, int x, int width);
    // The two dots of a repeat at x, in the spaces around the middle line y.
    static void DrawRepeatDots(const RenderInput& input, platform::Dc& dc, int x, int y);
};

} // namespace qs
