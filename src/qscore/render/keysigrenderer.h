#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

// A key signature: its own part cancels the key before it where cancelling is
// on; the copy a later line repeats at its start does not.
class KeySigRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                             OutputDeviceType device) const override;
    void Draw(MusicObjectImpl& object, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
