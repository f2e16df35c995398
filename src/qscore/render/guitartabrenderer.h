#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

// A guitar chord: the grid, then the name above it, each a part of its own
// that paints itself from the chord's definition.
class GuitarTabRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<MusicObjectImpl>& object,
                                             OutputDeviceType device) const override;
    // The grid's part, which drags the chord's box.
    [[nodiscard]] std::shared_ptr<IDisplayable>
    CreateDraggingPart(const std::shared_ptr<MusicObjectImpl>& object) const override;
};

} // namespace qs
