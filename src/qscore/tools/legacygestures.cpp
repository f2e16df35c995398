/*
 * Forwards mouse gestures straight to the score object and keeps no state, so whatever conditions
 * a gesture has must be tested in the object's own functions.
 */
#include "qscore/tools/legacygestures.h"

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

void LegacyGestures::Start(MusicObjectImpl& object, const geom::Point<int>& point, DisplayObjectType part) const
{
    // No undo step is opened here, unlike in LyricGestures::Start; that is left to the object.
    object.Start(point, part);
}

void LegacyGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode mode, const CursorPos& cursor,
                          DisplayObjectType part) const
{
    object.Drag(dc, mode, cursor, part);
}

void LegacyGestures::Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch pitch,
                            const std::shared_ptr<IDisplayable>& part) const
{
    // The drop position, pitch and part go on unexamined, so an invalid cursor.coord reaches the
    // object too.
    object.Finish(device, cursor, pitch, part);
}

void LegacyGestures::LButtonDown(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    object.LButtonDown(point, part);
}

void LegacyGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    object.LButtonDblClk(point, part);
}

void LegacyGestures::RButtonDblClk(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    object.RButtonDblClk(point, part);
}

void LegacyGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    object.EditProperties(point, part);
}

} // namespace qs
