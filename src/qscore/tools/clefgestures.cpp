#include "qscore/tools/clefgestures.h"

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/markings/clef.h"

namespace qs {

void ClefGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation("Move Clef");
}

void ClefGestures::Finish(MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor, NotePitch,
                          const std::shared_ptr<IDisplayable>&) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing || !cursor.coord.isValid) return;
    const auto stave = cursor.coord.stave.lock();
    if (!stave) return;
    const Tick tick = cursor.coord.tick;
    if (!static_cast<const Clef&>(object).MayMoveTo(tick, stave)) return;
    object.BuildUndoObject();
    object.SetTick(tick);
    object.SetStave(stave);
    if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

void ClefGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType part) const
{
    if (object.GetContext()->Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    INotifier* notifier = object.GetNotifier();
    auto* frame = object.GetContext()->Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false) && notifier != nullptr) {
        notifier->Notify(SignalType::RebuildPage);
    }
}

void ClefGestures::EditProperties(MusicObjectImpl& object, geom::Point<int> point, DisplayObjectType part) const
{
    LButtonDblClk(object, point, part);
}

} // namespace qs
