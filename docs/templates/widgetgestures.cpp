// Template of a kind's gestures' source: copy to src/qscore/tools/<kind>gestures.cpp.
// The rules a gesture needs (may it move there, the undoable setters a drop
// calls) stay in the model as plain functions that take ticks, staves and
// pitches; the gesture reads the mouse's place and calls them.

#include "qscore/tools/widgetgestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/gesturesteps.h"

namespace qs {

// The press opens the undo step the drop fills; name it for the Undo menu.
void WidgetGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Widget");
}

void WidgetGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                            const std::shared_ptr<IDisplayable>&) const
{
    // Where no score place is valid the drop changes nothing.
    if (cursor.coord.isValid) object.MoveTo(cursor.coord.tick, pitch, cursor.coord.stave.lock());
}

// Which dialog edits which part is the editors' list's choice
// (editors/objecteditors.cpp): hand it the object and the part hit.
void WidgetGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

void WidgetGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
