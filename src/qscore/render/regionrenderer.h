#pragma once

#include <memory>

#include "qscleancore/symbolindex.h"
#include "qscore/render/kindrenderer.h"

namespace qs {

class IQSContext;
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

    // The sign a kind draws at the start of its opening part.
    using Sign = SymbolIndex (*)(const IQSContext& context);

    explicit RegionRenderer(Shape shape, Sign sign = nullptr) : m_shape(shape), m_sign(sign) {}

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

    // The box and, on the opening part, the sign at its start, which on a
    // short region reaches past the box the part is drawn from.
    [[nodiscard]] geom::Rect<int> DrawnBoxOf(const IDisplayable& part, const geom::Rect<int>& box,
                                             const RenderInput& input) const override;

private:
    Shape m_shape;
    Sign m_sign;
};

} // namespace qs
