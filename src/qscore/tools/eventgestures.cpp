#include "qscore/tools/eventgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/placement.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

// An event has no pitch: the drop's tick and stave are all it takes.
EventGestures::EventGestures() : SignGestures({.moveCaption = "Move MIDI EventImpl"}) {}

void EventGestures::Drag(IQSContext& context, IMusicObjectView& object, platform::Dc& dc, DragMode,
                         const CursorPos& cursor, DisplayObjectType) const
{
    const RenderInput* input = RenderInputOf(context);
    if (!cursor.coord.isValid || input == nullptr) return;
    dragfeedback::DrawDragOutline(dc, &context,
                                  placement::ExtentsOf(object, *input).Offset(cursor.dragPt.x, cursor.dragPt.y));
}

} // namespace qs
