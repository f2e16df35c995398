#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A time signature: one part on every stave its line shows, the first the
// one that is selected and dragged.
class TimeSigRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Two line gaps wide, four for a number of two digits.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // The common or cut time sign where it stands for the numbers, else the
    // two numbers one above the other.
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click on either number takes the time signature, not only one at its
    // place.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
