#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

class RenderInput;

// A double bar: two thin bars across the staves of its line.
class DoubleBarRenderer final : public JumpRenderer {
public:
    // A double bar where a line breaks closes the line before.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
