#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

// A guitar chord: the grid, then the name above it, each a part of its own
// that paints itself from the chord's definition.
class GuitarTabRenderer final : public KindRenderer {
public:
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;

    // At the tick's mark, without the horizontal adjustment: only the name
    // is shifted by it.
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    // Half a line gap per step, the half gap cut to whole units first.
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // The grid's box: three line gaps wide and five high.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
};

} // namespace qs
