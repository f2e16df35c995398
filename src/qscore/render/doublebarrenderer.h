#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

// A double bar: two thin bars across the staves of its line.
class DoubleBarRenderer final : public JumpRenderer {
public:
    void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
