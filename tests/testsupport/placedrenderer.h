#pragma once

#include "qscore/render/kindrenderer.h"

namespace qs::test {

// The renderer of PlacedScoreObject's kind: where the object stands is the
// place it was given. It makes no parts and says so, as a kind without a
// renderer does, so that a test can count the objects asked for theirs.
class PlacedRenderer final : public KindRenderer {
public:
    // Puts the renderer into the program's render table, once.
    static void Install();

    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    [[nodiscard]] std::expected<int, Error> FindXPos(const IMusicObjectView& object,
                                                     const RenderInput& input) const override;
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // From the head down to the stem's end, which is where a stem is taken to
    // end on an object that is no note (upward, a box upside down).
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
};

} // namespace qs::test
