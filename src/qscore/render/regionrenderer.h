#pragma once

#include <memory>

#include "qscore/render/kindrenderer.h"

namespace qs {

class RenderInput;

class IMusicObjectView;

// Pedal lines, hairpins, octave lines, multi-bar rests and repeat endings on
// the page. Every region is laid out alike; only the shape drawn in its parts
// differs from kind to kind.
class RegionRenderer final : public KindRenderer {
public:
    // Draws one part of a region at its anchor.
    using Shape = void (*)(const IMusicObjectView& region, const RenderInput& input, platform::Dc& dc,
                           geom::Point<int> point, const std::shared_ptr<IDisplayable>& part);

    explicit RegionRenderer(Shape shape) : m_shape(shape) {}

    // A region on one line is one part with an end handle; one that runs
    // over a line break has a part on its first line, to the right edge of
    // the printable area, and one on its last line.
    [[nodiscard]] DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                             OutputDeviceType device) const override;
    // The y of the region's pitch counted in the treble clef, whatever the clef.
    [[nodiscard]] std::expected<int, Error> FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                    OutputDeviceType device) const override;
    // A region's parts are measured from its ends, not around a point: none.
    [[nodiscard]] geom::Rect<int> GetExtents(const IMusicObjectView& object, const RenderInput& input) const override;
    // A region snaps after the signs, to divisions and to pads.
    [[nodiscard]] std::vector<RuleMarkType> HitParts() const override;
    void Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>& part, Tick tick) const override;

private:
    Shape m_shape;
};

} // namespace qs
