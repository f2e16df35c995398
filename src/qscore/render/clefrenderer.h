#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class ClefSpacing;
class RenderInput;

// A clef: its own part at the clef's size (clef changes inside a line stand
// smaller than the clef at a stave's start), and the copy that every later
// line repeats at its start at normal size.
class ClefRenderer final : public KindRenderer {
public:
    // One part, drawn at the clef's own size.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // At its tick's mark, on its stave's middle line.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // Four line gaps high either way of the middle line, and four wide.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // The sign at normal size at the part's position: the copy repeated at the
    // start of a line.
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;

    // The sign at scalePercent of the normal size, its bottom line two scaled
    // line gaps below p. Nothing for a damaged clef type.
    static void DrawAtScale(const ClefSpacing& clef, const RenderInput& input, platform::Dc& dc, geom::Point<int> p);
    // A click anywhere on the sign takes the clef, not only one at its foot.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
