#include "qscore/program/pageupdater.h"

#include <utility>

#include "common/logger.h"
#include "common/messagetype.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagebuilder.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

PageUpdater::PageUpdater(IQSContext& context, INotifier& notifier)
    : m_context(context),
      m_notifier(notifier),
      m_connection(notifier.ConnectPersistable(
          [this](ActionType action, const IPersistable* object) { OnObjectChange(action, object); })),
      m_stepConnection(
          notifier.ConnectTickRange(MessageType::UndoStepEnded, [this](const TickRange& range) { OnStepEnded(range); }))
{}

void PageUpdater::OnStepEnded(const TickRange& range)
{
    QS_LOG(debug) << "undo step ended over ticks " << range.first << " to " << range.last;
    ApplyChanges();
}

void PageUpdater::FinishEdit()
{
    if (IUndoManager* undo = UndoManagerOf(m_context)) undo->GetUndo().EndStep();
    ApplyChanges();
}

void PageUpdater::OnObjectChange(ActionType action, const IPersistable* object)
{
    if (m_suppressed || !object) return;
    // The selection announces itself on the same signal; the page window
    // marks it, and nothing here is to be built again.
    if (action != ActionType::Added && action != ActionType::Deleted && action != ActionType::Refresh) return;
    const int id = object->GetId();
    if (id == 0) return;
    const auto* music = dynamic_cast<const MusicObjectImpl*>(object);
    if (music == nullptr) {
        QS_LOG(error) << "unable to cast MusicObjectImpl";
        return;
    }
    if (action == ActionType::Refresh) QS_LOG(debug) << "sending object id " << id << " to be refreshed";
    // The object is kept weakly: it may be gone when the work is done, and
    // then the display list goes by the id.
    if (m_pending.Add(action, id, music->weak_from_this(), music) && m_onPending) m_onPending();
}

void PageUpdater::ApplyChanges()
{
    const auto changes = m_pending.Take();
    auto* list = DisplayListOf(m_context);
    // A page to be built again makes every part afresh before it is painted:
    // remaking the changed ones first would only paint them twice.
    if (list == nullptr || list->GetRebuild()) return;
    for (const auto& change : changes) {
        switch (change.action) {
        case ActionType::Added:
            list->AddObjectToDisplay(change.id, change.object.lock());
            break;
        case ActionType::Deleted:
            list->ClearObjectFromDisplay(change.id, change.object.lock());
            break;
        default:
            list->RefreshObject(change.id, change.object.lock());
            break;
        }
    }
}

bool PageUpdater::UpdatePage(platform::Dc& measure)
{
    const auto* list = DisplayListOf(m_context);
    if (list == nullptr || !list->GetRebuild()) return false;
    BuildPage(measure);
    // The page just built holds every change gathered so far.
    (void)m_pending.Take();
    return true;
}

void PageUpdater::BuildPage(platform::Dc& dc) { BuildPage(dc, platform::OutputDeviceTypeOf(dc)); }

void PageUpdater::BuildPage(platform::Dc& dc, OutputDeviceType device)
{
    const RenderInput* input = RenderInputOf(m_context);
    if (input == nullptr) return;
    PageBuilder::DoPage(*input, dc, device);
}

} // namespace qs
