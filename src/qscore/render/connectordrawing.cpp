/*
 * Draws the curve of a tie or slur, the arc or bracket of a tuplet with its digit, and the dotted
 * control polygon of a reshaped curve. DrawCurve and DrawTuplet both go through Place, which turns
 * a connector and one of its parts into a chord, a signed height and display settings, or into
 * nothing, in which case they return without drawing. The results go straight to the win drawing
 * functions, and no state is kept between calls. DrawControlPolygon skips Place because it is
 * handed finished points.
 */
#include "qscore/render/connectordrawing.h"

#include <algorithm>
#include <optional>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/connectorends.h"
#include "qscore/render/curveplacement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/shapedrawing.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

// What every connector part needs before it can draw: a living song, the
// context's layout and where the ends lie.
struct Placed {
    // Borrowed from the input, so a Placed must not outlive the input it was made from.
    const IQSContext* context;
    ConnectorEnds ends;
    win::Chord chord;
    DisplayIni display;
    // The curve's signed height and the gap its two outlines keep at the ends.
    int height;
    int gapSize;
};

std::optional<Placed> Place(platform::Dc& dc, const ITieView& connector, const RenderInput& input,
                            const IDisplayable& part)
{
    if (!LockSong(connector.Object().SongLink())) return std::nullopt;
    const IQSContext* context = &input.Context();
    const Layout* layout = input.GetLayout();
    if (!layout) return std::nullopt;
    const CurvePlacement curves(input, platform::OutputDeviceTypeOf(dc));
    const auto ends = ConnectorEnds::Of(connector, curves, *layout);
    if (!ends) return std::nullopt;
    const int height = curves.Height(connector);
    // The values follow the field order of Placed; height and gapSize are both int, so swapping
    // them would still compile. ChordFor must get the same height that is drawn with, as it tells
    // the two pieces of a broken curve apart by it. A line gap of 10 gives a gapSize of 2.
    return Placed{context,
                  *ends,
                  ends->ChordFor(part.GetPosition(), part.GetRect(), height,
                                 PageRightEdge(context->PageGeometry().GetPageSize())),
                  DisplaySettings::Of(&context->ViewSettings()),
                  height,
                  curves.LineGap() / 4};
}

} // namespace

void ConnectorDrawing::DrawCurve(platform::Dc& dc, const ITieView& connector, const RenderInput& input,
                                 const IDisplayable& part, Colour colour, double spread)
{
    const auto placed = Place(dc, connector, input, part);
    if (!placed) return;
    win::DrawCurve(dc, colour, placed->chord, placed->height, placed->gapSize, placed->display.curveAccuracy, spread);
}

// Keeps the offset added to REGION0 in DrawTuplet within nine consecutive symbols: 0 becomes 1 and
// 12 becomes 9.
int ConnectorDrawing::ShownDigit(int numberToShow) { return std::clamp(numberToShow, 1, 9); }

void ConnectorDrawing::DrawTuplet(platform::Dc& dc, const ITieView& connector, const RenderInput& input,
                                  const IDisplayable& part, Colour colour)
{
    if (!connector.Object().IsVisible()) return;
    const auto placed = Place(dc, connector, input, part);
    if (!placed) return;
    const int gap = placed->context->PageGeometry().GetLineGap();
    const geom::Point<int> p = part.GetPosition();
    // The opening is centred on the part's position. Multiplying before dividing loses less: a gap
    // of 8 gives 16 / 3 = 5 on each side, where 8 / 3 * 2 would give 4.
    const int gapLeft = p.x - 2 * gap / 3;
    const int gapRight = p.x + 2 * gap / 3;
    if (placed->display.useSquareTriplets == 0) {
        win::DrawCurveWithGap(placed->chord, gapLeft, gapRight, placed->height, placed->gapSize,
                              placed->display.curveAccuracy, gap, kTupletSpread, dc, colour);
    } else {
        win::DrawBracket(dc, colour, placed->chord, gapLeft, placed->height,
                         placed->display.squareTripletLineThickness);
    }
    win::BaseDeviceContext scope(&dc);
    // The y passed to DrawSymbol below is meant as a baseline, so the alignment has to be set
    // first. With a gap of 8 the digit goes 4 left of the part's position and 5 below it.
    scope.SetTextAlign(platform::textalign::Baseline);
    const auto digit =
        static_cast<SymbolIndex>(static_cast<int>(SymbolIndex::REGION0) + ShownDigit(connector.GetNumberToShow()));
    win::DrawSymbol(dc, digit, {p.x - gap / 2, p.y + 2 * gap / 3}, PageFonts::Second(*placed->context));
}

void ConnectorDrawing::DrawControlPolygon(platform::Dc& dc, geom::Point<int> start, geom::Point<int> control,
                                          geom::Point<int> end, Colour colour)
{
    // Erasing by a second call needs the same three points and the same colour as the first.
    win::DrawXorDottedLine(dc, {end.x, end.y, control.x, control.y}, colour);
    win::DrawXorDottedLine(dc, {control.x, control.y, start.x, start.y}, colour);
}

} // namespace qs
