/*
 * Moves a sign to the drop's position through MusicObjectImpl::MoveTo, and opens its dialog
 * through the frame window of the object's own context. The dialog's result is dropped, so these
 * methods request no page update after it.
 */
#include "qscore/tools/staffsigngestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

void StaffSignGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                               const std::shared_ptr<IDisplayable>&) const
{
    // A stave that no longer exists reaches MoveTo as a null pointer.
    if (cursor.coord.isValid) object.MoveTo(cursor.coord.tick, pitch, cursor.coord.stave.lock());
}

void StaffSignGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    if (auto* frame = object.GetContext()->Ports().GetFrameWindow()) (void)frame->Edit(object, part);
}

void StaffSignGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
