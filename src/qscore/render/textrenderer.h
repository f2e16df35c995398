#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A free text: one part at its place on the pages it is shown on, none on
// the others; drawn with its codes replaced.
class TextRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
