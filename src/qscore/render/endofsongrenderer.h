#pragma once

#include "qscore/render/jumprenderer.h"

namespace qs {

class RenderInput;

// The final bar of a part or of the song: a thin and a thick bar.
class EndOfSongRenderer final : public JumpRenderer {
public:
    // The final bar across the staves of the line the mark closes, that is
    // the line holding the tick before it.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
