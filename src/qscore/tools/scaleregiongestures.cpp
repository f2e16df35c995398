/*
 * Shows the dragged mark as a dotted vertical line through the staves at the cursor, and leaves
 * the drop to SignGestures under a rule that changes the tick only.
 */
#include "qscore/tools/scaleregiongestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/render/songmarkplacement.h"
#include "qswindows/drawprimitives.h"

namespace qs {

ScaleRegionGestures::ScaleRegionGestures() : SignGestures({.moveCaption = "Move Custom Space", .drop = Drop::ToTick}) {}

void ScaleRegionGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc& dc, DragMode,
                               const CursorPos& cursor, DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const auto span = songmarkplacement::StavesSpan(&context, cursor.coord.tick);
    if (!span) return;
    const int x = cursor.pt.x;
    // Both ends share the cursor's x; the height comes from the staves at its tick.
    win::DrawXorDottedLine(dc, {x, span->top, x, span->bottom}, context.ViewSettings().GetHighlightColour());
}

} // namespace qs
