/*
 * Carries out the press, drop and edit of a sign from a set of rules fixed at construction, so
 * that kinds can differ in data rather than in code. Start opens the operation, Finish picks one
 * of three ways to move, and LButtonDblClk runs the frame window's editor. Page updates asked for
 * by the rules go through UpdatePage. The rules are the only state, since the sign comes in with
 * each call.
 */
#include "qscore/tools/signgestures.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/objects/imusicobjectedit.h"

namespace qs {

void SignGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    EditOf(object).StartOperation(m_rules.moveCaption);
}

void SignGestures::Finish(IQSContext&, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch pitch, const std::shared_ptr<IDisplayable>&) const
{
    IMusicObjectEdit& edit = EditOf(object);
    if (!cursor.coord.isValid || (!m_rules.movesWhilePlaying && edit.IsPlayerPlaying())) return;
    const Tick tick = cursor.coord.tick;
    switch (m_rules.drop) {
    case Drop::ToPlace:
        (void)edit.MoveTo(tick, pitch, cursor.coord.stave.lock());
        return;
    case Drop::ToTick:
        edit.SetTick(tick);
        UpdatePage(object, PageUpdate::LayOut);
        return;
    case Drop::ToTickAndStave:
        MoveToTickAndStave(object, tick, cursor.coord.stave.lock());
        return;
    }
}

void SignGestures::MoveToTickAndStave(MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& stave) const
{
    // Both tests come before the undo step, so a refused drop leaves neither an undo object nor a
    // change.
    if (!stave || !MayMoveTo(object, tick, stave)) return;
    IMusicObjectEdit& edit = EditOf(object);
    // This has to precede the setters, while the sign still has its old tick and stave.
    edit.BuildUndoObject();
    edit.SetTick(tick);
    edit.SetStave(stave);
    UpdatePage(object, PageUpdate::LayOut);
}

bool SignGestures::MayMoveTo(const MusicObjectImpl&, Tick, const std::shared_ptr<Stave>&) const { return true; }

void SignGestures::LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int>,
                                 DisplayObjectType part) const
{
    if (!m_rules.editsWhilePlaying && EditOf(object).IsPlayerPlaying()) return;
    auto* frame = context.Ports().GetFrameWindow();
    // An edit that returns no value counts as no change, just like a missing window, so the page
    // is updated only after a definite true.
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
        EditOf(object).NotifyRefresh();
        return;
    case PageUpdate::LayOut:
        if (INotifier* notifier = EditOf(object).GetNotifier()) notifier->Notify(SignalType::RebuildPage);
        return;
    }
}

} // namespace qs
