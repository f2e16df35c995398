#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

class RenderInput;

// The closing bar of a repeated passage: two dots, then a thin and a thick bar.
class RepeatEndRenderer final : public JumpRenderer {
public:
    // A repeat that closes at the bar line where a line breaks closes the
    // line before.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
