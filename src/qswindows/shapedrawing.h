#pragma once

#include <vector>

#include "common/colour.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "platform/dc.h"
#include "qswindows/chord.h"

// The filled and thick shapes of ties, slurs, tuplets and beams. Widths given
// as "factors" are tenths of a millimetre, turned into logical units here.
namespace qs::win {

// Past this many steps a curve looks no smoother; a larger accuracy setting
// would only cost memory for every curve drawn.
inline constexpr int kMaxCurveSteps = 4096;

// A crescent over the chord: positive heights bend towards larger y. The
// spread (part of the unit circle used) must not exceed 2. Drawn as one
// polygon of the outline's steps, so the curve precision setting shows.
void DrawCurve(platform::Dc& dc, qs::Colour colour, const Chord& chord, int height, int thickness, int steps,
               double spread);
// The same, keeping only the outline points inside the clip rectangle.
void DrawCurveClipped(const Chord& chord, const geom::Rect<int>& clip, int height, int thickness, int steps,
                      double spread, platform::Dc& dc, qs::Colour colour);
// An arc with an opening between the gap's x values, for a tuplet's number.
void DrawCurveWithGap(const Chord& chord, int gapLeft, int gapRight, int height, int thickness, int steps, int margin,
                      double spread, platform::Dc& dc, qs::Colour colour);
// The outline of a crescent in steps: the outer edge left to right, the
// inner edge back. Steps are kept from 1 to kMaxCurveSteps.
std::vector<geom::Point<int>> CurveOutline(const Chord& chord, int height, int thickness, int steps, double spread);

void DrawBracket(platform::Dc& dc, qs::Colour colour, const Chord& line, int gapStartX, int hook, int widthFactor);
// orientation 1: the beam lies above its notes.
void DrawBeamLines(platform::Dc& dc, int count, const Chord& beam, int fromX, int toX, int orientation,
                   qs::Colour colour, int lineGap, int stemWidth);
void DrawBeamStem(platform::Dc& dc, int orientation, const Chord& beam, int stemX, int noteEndY, qs::Colour colour,
                  int lineGap, int headWidth, int widthFactor);

} // namespace qs::win
