#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

class RenderInput;

// The closing bar of a repeated passage: two dots, then a thin and a thick bar.
class RepeatEndRenderer final : public JumpRenderer {
public:
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
