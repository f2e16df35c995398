/*
 * Outlines a dragged tempo mark as a box at the top of the cursor's line; the drop and the dialog
 * follow the default rules of SignGestures.
 */
#include "qscore/tools/tempogestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

TempoGestures::TempoGestures() : SignGestures({.moveCaption = "Move Tempo"}) {}

void TempoGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc& dc, DragMode, const CursorPos& cursor,
                         DisplayObjectType) const
{
    const Layout* layout = LayoutOf(context);
    if (!cursor.coord.isValid || layout == nullptr || !layout->GetRulerForTick(cursor.coord.tick)) return;
    const int top = layout->GetRulerTopForTick(cursor.coord.tick);
    const int gap = context.PageGeometry().GetLineGap();
    // The cursor's height has no effect: with a gap of 8, x 100 and top 50, the box runs from 92
    // to 108 across and from 50 to 66 down.
    dragfeedback::DrawDragOutline(dc, &context, {cursor.pt.x - gap, top, cursor.pt.x + gap, top + 2 * gap});
}

} // namespace qs
