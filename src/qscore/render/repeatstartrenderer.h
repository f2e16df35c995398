#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

class RenderInput;

// The opening bar of a repeated passage: a thick and a thin bar, then two dots.
class RepeatStartRenderer final : public JumpRenderer {
public:
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
