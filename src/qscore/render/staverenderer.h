#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A stave: it makes no parts of its own (the layout of each line makes its
// staff, brace, titles, bar lines and bar numbers) and paints each of those.
class StaveRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Everything is read from the part, not from the point or tick.
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click anywhere on a shown title takes it, not only at its left end:
    // its anchor is where the text starts, and a right-aligned title starts
    // wherever its length puts it.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
