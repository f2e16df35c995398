#pragma once

#include "common/geom/point.h"
#include "qscleancore/symbolindex.h"

namespace qs {

class IQSContext;
class RegionStroke;

// What the two octave lines share: the sign at the start and the dashed line
// with its hook at the end.
namespace octaveline {

// The octave sign "Display.OctaveRegionUse8va" chooses.
[[nodiscard]] SymbolIndex Sign(const IQSContext& context);

// On the part that opens the region, the octave sign at the point (the sign
// chosen by "Display.OctaveRegionUse8va"). Answers where the line starts:
// past the sign, or one line gap into a part without one.
int DrawOctaveSign(const RegionStroke& stroke, geom::Point<int> at);

// The dashed line at y from start to one line gap inside the part's right
// edge, then the hook, hook units up (negative) or down; nothing when the
// part has no room left for a line.
void DrawOctaveLine(const RegionStroke& stroke, int start, int y, int penWidth, int hook);

} // namespace octaveline

} // namespace qs
