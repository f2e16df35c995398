#pragma once

#include <expected>
#include <memory>
#include <optional>

#include "common/error.h"
#include "common/geom/point.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/doubledotted.h"

namespace qs {

class ITieable;
class RenderInput;
class ITieView;

// Where the curve of a tie, slur or tuplet lies on the page: measured from
// its end objects by its kind's rule, then moved by the shape values the
// connector stores. An end that is gone or cannot be placed is an error, so
// the curve is not drawn rather than drawn toward the page's corner.
class CurvePlacement {
public:
    // The page's measures and the double-dotted setting are read once here.
    CurvePlacement(const RenderInput& input, OutputDeviceType device);

    // Where the curve is measured from at each end, before the gaps and the
    // horizontal offsets: a tie beside the head, half a line gap out; a slur
    // there too, or at the stem's end when it lies on the stem's side; a
    // tuplet's bracket a quarter gap beyond either.
    [[nodiscard]] std::expected<geom::Point<int>, Error> BaseStart(const ITieView& connector) const;
    [[nodiscard]] std::expected<geom::Point<int>, Error> BaseEnd(const ITieView& connector) const;
    // The base points moved away from the notes by the gaps and sideways by
    // the horizontal offsets.
    [[nodiscard]] std::expected<geom::Point<int>, Error> Start(const ITieView& connector) const;
    [[nodiscard]] std::expected<geom::Point<int>, Error> End(const ITieView& connector) const;
    [[nodiscard]] std::expected<geom::Point<int>, Error> Middle(const ITieView& connector) const;
    // The point the curve bows towards.
    [[nodiscard]] std::expected<geom::Point<int>, Error> Control(const ITieView& connector) const;
    // Signed height of the control point beyond the middle: tenths of a line
    // gap, upward (negative) for a curve above the notes.
    [[nodiscard]] int Height(const ITieView& connector) const;
    // Where the second piece of a curve over a line break starts: two line
    // gaps before the first place of the line that holds the tick. Empty when
    // that place is unknown.
    [[nodiscard]] std::optional<int> SecondLineStartX(Tick tick) const;
    [[nodiscard]] int LineGap() const { return m_gap; }

private:
    [[nodiscard]] std::expected<geom::Point<int>, Error> BaseAt(const ITieView& connector,
                                                                const std::shared_ptr<ITieable>& end) const;
    // The head of an end object: its x, moved by a head width when the head is
    // drawn flipped to the other side of the stem, and the y of its centre.
    [[nodiscard]] std::expected<geom::Point<int>, Error> HeadPoint(const ITieable& end) const;
    [[nodiscard]] std::expected<int, Error> StemEnd(const ITieable& end) const;
    // Half a line gap from the point on the curve's side.
    [[nodiscard]] int HalfGapAway(const ITieView& connector, int y) const;
    [[nodiscard]] geom::Point<int> MovedFromBase(const ITieView& connector, geom::Point<int> base, int gap,
                                                 int horizOffset) const;

    const RenderInput& m_input;
    OutputDeviceType m_device;
    int m_gap;
    int m_headWidth;
    DoubleDotted m_doubleDotted;
};

} // namespace qs
