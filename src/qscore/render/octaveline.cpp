/*
 * Draws the pieces of an octave line on one part of a region. The sign step comes first, because
 * the x it returns is where the dashed line is to start; the line step then draws up to the
 * stroke's right limit and adds the hook.
 */
#include "qscore/render/octaveline.h"

#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/render/regionstroke.h"
#include "qswindows/drawprimitives.h"

namespace qs::octaveline {

SymbolIndex Sign(const IQSContext& context)
{
    return DisplaySettings::Of(&context.ViewSettings()).octaveRegionUse8va != 0 ? SymbolIndex::ORN18
                                                                                : SymbolIndex::ORN17;
}

int DrawOctaveSign(const RegionStroke& stroke, geom::Point<int> at)
{
    // With the left edge at 100 and a gap of 10, a continued part starts its line at 110 and the
    // opening part at 140, which leaves room for the sign.
    if (!stroke.IsFirstPart()) return stroke.rect.left + stroke.gap;
    stroke.Sign(Sign(*stroke.context), at);
    return stroke.rect.left + 4 * stroke.gap;
}

void DrawOctaveLine(const RegionStroke& stroke, int start, int y, int penWidth, int hook)
{
    const int end = stroke.right;
    // Returning here leaves out the hook as well as the dashes.
    if (start >= end) return;
    win::DrawDashedLine(stroke.dc, {start, y}, end - start, penWidth, stroke.colour, 2 * stroke.gap);
    stroke.Line({end, y}, {end, y + hook});
}

} // namespace qs::octaveline
