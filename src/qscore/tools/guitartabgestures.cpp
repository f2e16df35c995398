#include "qscore/tools/guitartabgestures.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

void GuitarTabGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Guitar Chord");
}

void GuitarTabGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                               const std::shared_ptr<IDisplayable>&) const
{
    object.MoveToDrop(cursor, pitch);
}

void GuitarTabGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    if (auto* frame = object.GetContext()->GetFrameWindow()) (void)frame->EditObject(object);
}

void GuitarTabGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
