#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

// A lyric: one part, its text box grown by a line gap, at its staff position.
class LyricRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                             OutputDeviceType device) const override;
    void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
