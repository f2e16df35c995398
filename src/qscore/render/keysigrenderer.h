#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A key signature: its own part cancels the key before it where cancelling is
// on; the copy a later line repeats at its start does not.
class KeySigRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    void Draw(MusicObjectImpl& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;
};

} // namespace qs
