/*
 * Gives time signatures their drag settings and draws the outline that follows the cursor, which
 * is only feedback and changes nothing in the song.
 */
#include "qscore/tools/timesiggestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

TimeSigGestures::TimeSigGestures()
    : SignGestures({.moveCaption = "Move Time Signature", .drop = Drop::ToTick, .afterEdit = PageUpdate::LayOut})
{}

void TimeSigGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc& dc, DragMode, const CursorPos& cursor,
                           DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const auto y = dragfeedback::CursorStaveMiddleY(&context, cursor);
    if (!y) return;
    const int gap = context.PageGeometry().GetLineGap();
    // With a line gap of 8 and the stave's middle at 100, the box is 16 wide and runs from 84 down
    // to 116.
    dragfeedback::DrawDragOutline(dc, &context, {cursor.pt.x, *y - 2 * gap, cursor.pt.x + 2 * gap, *y + 2 * gap});
}

} // namespace qs
