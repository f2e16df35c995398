#pragma once

#include "common/colour.h"
#include "common/geom/point.h"
#include "platform/dc.h"

namespace qs {

class IDisplayable;
class RenderInput;
class ITieView;

// The curves of ties and slurs and the arcs or brackets of tuplets, drawn for
// one whole-curve part. Nothing is drawn when the song or an end is gone or
// an end cannot be placed.
class ConnectorDrawing {
public:
    // Ties and slurs bow over 1.8 of the unit circle, tuplet arcs over 1.98.
    static constexpr double kTieSpread = 1.8;
    static constexpr double kTupletSpread = 1.98;

    static void DrawCurve(platform::Dc& dc, const ITieView& connector, const RenderInput& input,
                          const IDisplayable& part, Colour colour, double spread);
    // The arc (or, with square tuplets, the bracket) with an opening for the
    // number, and the number.
    static void DrawTuplet(platform::Dc& dc, const ITieView& connector, const RenderInput& input,
                           const IDisplayable& part, Colour colour);
    // The sign a tuplet shows: 1 to 9.
    static int ShownDigit(int numberToShow);
    // The control polygon of a reshaped curve, end to control to start, as
    // dotted not-XOR lines so drawing it again erases it.
    static void DrawControlPolygon(platform::Dc& dc, geom::Point<int> start, geom::Point<int> control,
                                   geom::Point<int> end, Colour colour);
};

} // namespace qs
