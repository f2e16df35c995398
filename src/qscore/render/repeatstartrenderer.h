#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

// The opening bar of a repeated passage: a thick and a thin bar, then two dots.
class RepeatStartRenderer final : public JumpRenderer {
public:
    void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
