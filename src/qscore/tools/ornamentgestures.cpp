#include "qscore/tools/ornamentgestures.h"

#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/dragger.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/rendertable.h"

namespace qs {

void OrnamentGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Ornament");
}

void OrnamentGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                            DisplayObjectType) const
{
    const KindRenderer* renderer = RenderTable::Get().Find(object);
    const auto paint = [&](platform::Dc& on, geom::Point<int> at) {
        if (renderer != nullptr) renderer->Draw(object, on, at, nullptr, -1);
    };
    Dragger::DragWithPitch(dc, object.GetContext(), object.SongLink(), cursor, object.GetGroup(), &object, paint);
}

void OrnamentGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                              const std::shared_ptr<IDisplayable>&) const
{
    object.MoveToDrop(cursor, pitch);
}

void OrnamentGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    if (auto* frame = object.GetContext()->GetFrameWindow()) (void)frame->EditObject(object);
}

void OrnamentGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
