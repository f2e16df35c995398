#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A lyric: one part, its text box grown by a line gap, at its staff position.
class LyricRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // Snaps after the signs, to divisions and to pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    void Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
