/*
 * Moves a bar mark along the song: Start opens the operation, Drag only draws an outline, and
 * Finish alone changes the mark's tick.
 */
#include "qscore/tools/jumpgestures.h"

#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/render/songmarkplacement.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

void JumpGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    // Every caption of a mark's mouse move is the same, whatever the class.
    EditOf(object).StartOperation("Move Bar IPersistable");
}

void JumpGestures::Drag(IQSContext& context, IMusicObjectView&, platform::Dc& dc, DragMode, const CursorPos& cursor,
                        DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const auto span = songmarkplacement::StavesSpan(&context, cursor.coord.tick);
    // No span of staves at this tick means there is nothing to draw across.
    if (!span) return;
    const int gap = context.PageGeometry().GetLineGap();
    const int x = cursor.pt.x;
    // Integer division sets the width: a gap of 10 gives 2 on each side, a box 4 wide.
    dragfeedback::DrawDragOutline(dc, &context, {x - gap / 4, span->top, x + gap / 4, span->bottom});
}

void JumpGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch, const std::shared_ptr<IDisplayable>&) const
{
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing || !cursor.coord.isValid) return;
    IMusicObjectEdit& edit = EditOf(object);
    // The undo object is built before the tick changes, so that it can keep the old place; the
    // refresh comes last, to show the new one.
    edit.BuildUndoObject();
    edit.SetTick(cursor.coord.tick);
    edit.NotifyRefresh();
}

} // namespace qs
