#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A play marker: one part above its line, its sign shown on the screen only.
class PlayMarkerRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
    // A click anywhere on the marker's sign takes it, as on any sign the user sees.
    [[nodiscard]] bool AnswersOnDrawnBox(const IDisplayable& part) const override;
};

} // namespace qs
