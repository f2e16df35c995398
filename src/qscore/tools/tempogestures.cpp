#include "qscore/tools/tempogestures.h"
#include "qscore/tools/gesturesteps.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

void TempoGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Tempo");
}

void TempoGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                         DisplayObjectType) const
{
    const IQSContext* context = object.GetContext();
    const Layout* layout = LayoutOf(*context);
    if (!cursor.coord.isValid || layout == nullptr || !layout->GetRulerForTick(cursor.coord.tick)) return;
    const int top = layout->GetRulerTopForTick(cursor.coord.tick);
    const int gap = context->PageGeometry().GetLineGap();
    dragfeedback::DrawDragOutline(dc, context, {cursor.pt.x - gap, top, cursor.pt.x + gap, top + 2 * gap});
}

void TempoGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch pitch,
                           const std::shared_ptr<IDisplayable>&) const
{
    if (cursor.coord.isValid) object.MoveTo(cursor.coord.tick, pitch, cursor.coord.stave.lock());
}

void TempoGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

void TempoGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
