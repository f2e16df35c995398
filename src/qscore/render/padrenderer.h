#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A custom space on the screen, while layout marks are shown: a left arrow
// at its tick that moves it and a right arrow past the signs that stretches it.
class PadRenderer : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
