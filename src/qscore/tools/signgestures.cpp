#include "qscore/tools/signgestures.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

void SignGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    object.StartOperation(m_rules.moveCaption);
}

void SignGestures::Finish(IQSContext&, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch pitch, const std::shared_ptr<IDisplayable>&) const
{
    if (!cursor.coord.isValid || (!m_rules.movesWhilePlaying && object.IsPlayerPlaying())) return;
    const Tick tick = cursor.coord.tick;
    switch (m_rules.drop) {
    case Drop::ToPlace:
        (void)object.MoveTo(tick, pitch, cursor.coord.stave.lock());
        return;
    case Drop::ToTick:
        object.SetTick(tick);
        UpdatePage(object, PageUpdate::LayOut);
        return;
    case Drop::ToTickAndStave:
        MoveToTickAndStave(object, tick, cursor.coord.stave.lock());
        return;
    }
}

void SignGestures::MoveToTickAndStave(MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& stave) const
{
    if (!stave || !MayMoveTo(object, tick, stave)) return;
    object.BuildUndoObject();
    object.SetTick(tick);
    object.SetStave(stave);
    UpdatePage(object, PageUpdate::LayOut);
}

bool SignGestures::MayMoveTo(const MusicObjectImpl&, Tick, const std::shared_ptr<Stave>&) const { return true; }

void SignGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                 DisplayObjectType part) const
{
    if (!m_rules.editsWhilePlaying && object.IsPlayerPlaying()) return;
    auto* frame = context.Ports().GetFrameWindow();
    if (frame != nullptr && frame->Edit(object, part).value_or(false)) UpdatePage(object, m_rules.afterEdit);
}

void SignGestures::EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                                  DisplayObjectType part) const
{
    LButtonDblClk(context, object, point, part);
}

void SignGestures::UpdatePage(MusicObjectImpl& object, PageUpdate update) const
{
    switch (update) {
    case PageUpdate::None:
        return;
    case PageUpdate::Refresh:
        object.NotifyRefresh();
        return;
    case PageUpdate::LayOut:
        if (INotifier* notifier = object.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
        return;
    }
}

} // namespace qs
