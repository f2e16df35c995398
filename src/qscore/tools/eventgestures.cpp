#include "qscore/tools/eventgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/dragfeedback.h"
#include "qscore/tools/gesturesteps.h"

namespace qs {

void EventGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move MIDI EventImpl");
}

void EventGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                         DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    dragfeedback::DrawDragOutline(dc, object.GetContext(),
                                  object.GetExtents().Offset(cursor.dragPt.x, cursor.dragPt.y));
}

// An event has no pitch: the drop's tick and stave are all it takes.
void EventGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                           const std::shared_ptr<IDisplayable>&) const
{
    if (cursor.coord.isValid) (void)object.MoveTo(cursor.coord.tick, pitch, cursor.coord.stave.lock());
}

void EventGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

void EventGestures::EditProperties(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

} // namespace qs
