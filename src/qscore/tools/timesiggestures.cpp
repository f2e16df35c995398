#include "qscore/tools/timesiggestures.h"

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

void TimeSigGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Time Signature");
}

void TimeSigGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                           DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const IQSContext* context = object.GetContext();
    const auto y = dragfeedback::CursorStaveMiddleY(context, cursor);
    if (!y) return;
    const int gap = context->PageGeometry().GetLineGap();
    dragfeedback::DrawDragOutline(dc, context, {cursor.pt.x, *y - 2 * gap, cursor.pt.x + 2 * gap, *y + 2 * gap});
}

void TimeSigGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch,
                             const std::shared_ptr<IDisplayable>&) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing || !cursor.coord.isValid) return;
    object.SetTick(cursor.coord.tick);
    if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

void TimeSigGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    INotifier* notifier = object.GetNotifier();
    auto* frame = object.GetContext()->Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false) && notifier != nullptr) {
        notifier->Notify(SignalType::RebuildPage);
    }
}

void TimeSigGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
