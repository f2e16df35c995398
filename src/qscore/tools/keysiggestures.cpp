#include "qscore/tools/keysiggestures.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/tools/gesturesteps.h"

#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/markings/keysig.h"
#include "qscore/tools/dragfeedback.h"

namespace qs {

void KeySigGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Key Signature");
}

void KeySigGestures::Drag(MusicObjectImpl& object, platform::Dc& dc, DragMode, const CursorPos& cursor,
                          DisplayObjectType) const
{
    if (!cursor.coord.isValid) return;
    const IQSContext* context = object.GetContext();
    const auto y = dragfeedback::CursorStaveMiddleY(context, cursor);
    if (!y) return;
    dragfeedback::DrawDragOutline(dc, context, object.GetExtents().Offset(cursor.pt.x, *y));
}

// Unlike the other signs, a key signature moves while the player plays: the
// player works from the messages it built before the run and reads no key.
void KeySigGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch,
                            const std::shared_ptr<IDisplayable>&) const
{
    if (!cursor.coord.isValid) return;
    const auto stave = cursor.coord.stave.lock();
    if (!stave) return;
    object.BuildUndoObject();
    object.SetTick(cursor.coord.tick);
    object.SetStave(stave);
    if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

void KeySigGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    INotifier* notifier = object.GetNotifier();
    auto* frame = object.GetContext()->Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false) && notifier != nullptr) {
        notifier->Notify(SignalType::RebuildPage);
    }
}

void KeySigGestures::EditProperties(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    gesturesteps::OpenEditor(object, part);
}

} // namespace qs
