#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A guitar chord: the grid, then the name above it, each a part of its own
// that paints itself from the chord's definition.
class GuitarTabRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
};

} // namespace qs
