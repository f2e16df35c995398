#include "qscore/program/pageupdater.h"

#include <algorithm>
#include <utility>

#include <boost/signals2/connection.hpp>
#include <gsl/util>

#include "common/logger.h"
#include "common/messagetype.h"
#include "common/objecttype.h"
#include "common/signaltype.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagebuilder.h"
#include "qscore/render/partreaders.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs {

PageUpdater::PageUpdater(IQSContext& context, INotifier& notifier) : m_context(context), m_notifier(notifier)
{
    m_connections.Keep(notifier.ConnectPersistable(
        [this](ActionType action, const IPersistable* object) { OnObjectChange(action, object); }));
    m_connections.Keep(
        notifier.ConnectTickRange(MessageType::UndoStepEnded, [this](const TickRange& range) { OnStepEnded(range); }));
    m_connections.Keep(notifier.ConnectSignal(SignalType::RebuildPage, [this] { OnEditRebuild(); }));
}

bool PageUpdater::InStep() const
{
    const IUndoManager* undo = UndoManagerOf(m_context);
    return undo != nullptr && undo->GetUndo().IsStepOpen();
}

std::optional<TickRange> PageUpdater::TakeUntoldStep() const
{
    IUndoManager* undo = UndoManagerOf(m_context);
    return undo != nullptr ? undo->GetUndo().TakeUntoldStep() : std::nullopt;
}

void PageUpdater::OnEditRebuild()
{
    if (!InStep()) m_wholePage = true;
}

void PageUpdater::OnStepEnded(const TickRange& range)
{
    QS_LOG(debug) << "undo step ended over ticks " << range.first << " to " << range.last;
    ApplyChanges();
    const auto* list = DisplayListOf(m_context);
    if (list == nullptr || !list->IsRebuildForEdits()) return;
    m_changedFrom = std::min(m_changedFrom.value_or(range.first), range.first);
    m_coveredRebuilds = list->EditRebuilds();
}

bool PageUpdater::ReleaseFinishRequest()
{
    if (m_finishHolds > 0) --m_finishHolds;
    // As with a later call, a step the edit opened but changed nothing in is
    // left to end with the next one.
    return m_finishHolds == 0 && HasPendingChanges();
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
    // The page's own build files an end mark on its line's closing bar.
    if (object->GetObjectType() == ObjectType::EndOfSong && !m_building) m_songEndChanged = true;
    if (action == ActionType::Refresh) QS_LOG(debug) << "sending object id " << id << " to be refreshed";
    // An object filed as a step of its own is announced once its step has
    // ended, and that notice tells the step's end too.
    const auto stepEnded = action == ActionType::Added ? TakeUntoldStep() : std::nullopt;
    if (!stepEnded && !InStep()) m_outsideStep = true;
    const bool first = !m_pageAsked && Gather(action, *object);
    if (stepEnded) {
        OnStepEnded(*stepEnded);
    } else if (first && m_onPending && m_finishHolds == 0) {
        m_onPending();
    }
}

bool PageUpdater::Gather(ActionType action, const IPersistable& object)
{
    const auto* music = dynamic_cast<const IMusicObjectView*>(&object);
    if (music == nullptr) {
        QS_LOG(error) << "unable to cast MusicObjectImpl";
        return false;
    }
    // The object is kept weakly: it may be gone when the work is done, and
    // then the display list goes by the id.
    const bool first = m_pending.Add(action, object.GetId(), WeakViewOf(*music), music);
    const auto* list = DisplayListOf(m_context);
    if (list == nullptr || m_pending.Size() <= std::max<std::size_t>(kFewChanges, list->GetCount())) return first;
    // An edit over much of the song (a region deleted, inserted or
    // compressed, Select All then a command) changes more objects than the
    // page shows parts: building the page once from the edit's first tick
    // costs less than remaking each object's parts, most of them off the page.
    QS_LOG(debug) << "more changes than the page's parts: the page is to be built again";
    (void)m_pending.Take();
    m_pageAsked = true;
    m_notifier.Notify(SignalType::RebuildPage);
    return false;
}

void PageUpdater::AddReadersOfChanged()
{
    for (const auto& object : m_pending.Objects()) {
        for (const auto& reader : PartReaders::Of(*object)) {
            if (const int id = reader->GetId(); id != 0) m_pending.Add(ActionType::Refresh, id, reader, reader.get());
        }
    }
}

void PageUpdater::ApplyChanges()
{
    // The page asked for is built before it is painted, or was built already.
    m_pageAsked = false;
    AddReadersOfChanged();
    const auto changes = m_pending.Take();
    const bool outsideStep = std::exchange(m_outsideStep, false);
    auto* list = DisplayListOf(m_context);
    if (list == nullptr) return;
    // Where the song ends decides which lines the page holds, before the
    // change as well as after it, and an empty page has no part to remake.
    if (std::exchange(m_songEndChanged, false)) {
        m_notifier.Notify(SignalType::RebuildPage);
        m_wholePage = true;
    }
    // A page to be built again makes every part afresh before it is painted:
    // remaking the changed ones first would only paint them twice. The
    // build keeps no line that a change outside any step may have touched.
    if (list->GetRebuild()) {
        if (outsideStep && !changes.empty()) m_wholePage = true;
        return;
    }
    // A change outside any step that asks for the page to be built leaves
    // no tick to start from.
    const std::uint64_t requests = list->EditRebuilds();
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
    if (outsideStep && list->EditRebuilds() != requests) m_wholePage = true;
}

std::optional<Tick> PageUpdater::ChangedFrom() const
{
    const auto* list = DisplayListOf(m_context);
    if (m_wholePage || list == nullptr || !list->IsRebuildForEdits() || list->EditRebuilds() != m_coveredRebuilds)
        return std::nullopt;
    return m_changedFrom;
}

bool PageUpdater::UpdatePage(platform::Dc& measure)
{
    const auto* list = DisplayListOf(m_context);
    if (list == nullptr || !list->GetRebuild()) return false;
    BuildPage(measure, platform::OutputDeviceTypeOf(measure), ChangedFrom());
    // The page just built holds every change gathered so far.
    (void)m_pending.Take();
    return true;
}

void PageUpdater::BuildPage(platform::Dc& dc) { BuildPage(dc, platform::OutputDeviceTypeOf(dc)); }

void PageUpdater::BuildPage(platform::Dc& dc, OutputDeviceType device) { BuildPage(dc, device, std::nullopt); }

void PageUpdater::BuildPage(platform::Dc& dc, OutputDeviceType device, std::optional<Tick> changedFrom)
{
    // Whatever the edits told is used up by the build, whole or not.
    m_changedFrom.reset();
    m_wholePage = false;
    m_outsideStep = false;
    m_pageAsked = false;
    if (const auto* list = DisplayListOf(m_context)) m_coveredRebuilds = list->EditRebuilds();
    const RenderInput* input = RenderInputOf(m_context);
    if (input == nullptr) return;
    m_building = true;
    const auto built = gsl::finally([this] { m_building = false; });
    PageBuilder::DoPage(*input, dc, device, changedFrom);
}

} // namespace qs
