#pragma once

#include <optional>

#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "qswindows/chord.h"

namespace qs {

class CurvePlacement;
class Layout;
class ITieView;

// Where a tie's, slur's or tuplet's curve starts and ends on the page, the
// earlier end first, with the tops of the lines that hold them. An end on
// another page (no line of this page holds its tick) has no place here.
struct ConnectorEnds {
    std::optional<geom::Point<int>> start;
    std::optional<geom::Point<int>> end;
    int startRulerTop{};
    int endRulerTop{};
    // Where the piece on the later end's line starts, across a line break.
    std::optional<int> laterLineStart;

    // Empty, with the reason logged, when an end object is gone or cannot be
    // placed, or neither end is on the page: such a connector is not drawn at
    // all. Ends stored out of time order are put in order here; the connector
    // itself is left as it is.
    [[nodiscard]] static std::optional<ConnectorEnds> Of(const ITieView& connector, const CurvePlacement& curves,
                                                         const Layout& layout);

    [[nodiscard]] bool OnOneLine() const { return start && end && startRulerTop == endRulerTop; }

    // The chord one whole-curve part spans. Across a line or page break the
    // part made for the first line (its anchor lies the curve height off the
    // start) runs to the page's right edge; the other from a gap before the
    // start of its line.
    [[nodiscard]] win::Chord ChordFor(geom::Point<int> partPosition, const geom::Rect<int>& partRect, int curveHeight,
                                      int pageRightEdge) const;
};

} // namespace qs
