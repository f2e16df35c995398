#include "qscore/song/undolist.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/logger.h"
#include "common/messagetype.h"
#include "common/progresstype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/listwalk.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/iundoable.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/undostatecompare.h"

namespace qs {

namespace {

// Destroys the records only after the list is consistent again: objects
// released with them may run code that reaches the undo list.
void DestroyRecords(std::deque<UndoObject> records) { records.clear(); }

void Widen(std::optional<TickRange>& range, const IUndoable* object)
{
    const auto ticks = object != nullptr ? object->GetTickRange() : std::nullopt;
    if (!ticks) return;
    range = range ? TickRange{std::min(range->first, ticks->first), std::max(range->last, ticks->last)} : *ticks;
}

} // namespace

UndoList::UndoList(gsl::not_null<IUndoManager*> manager, const IProgramServices* services)
    : m_manager(manager),
      m_services(services)
{}

UndoList::~UndoList() = default;

void UndoList::Register(const std::shared_ptr<IUndoable>& after, const std::shared_ptr<IUndoable>& before,
                        const std::string& caption)
{
    const bool opening = !after && !before;
    if (opening) EndStep();
    if (!m_manager->IsEnabled()) return;
    if (opening) {
        CloseOperation(m_undoList);
        m_undoList.PushBack(UndoObject::MakeMarker(caption));
        m_stepOpen = true;
        m_recorded.Clear();
        ForgetRedoSetAside();
        m_redoClearPending = true;
        TrimUndoList();
        return;
    }
    // The first record of a step makes the undone steps unreachable. They
    // are set aside until the next step opens: a step taken back as holding
    // no change (a click that only selects, OK on a dialog's values as they
    // were) leaves Redo as it was.
    if (std::exchange(m_redoClearPending, false)) {
        m_redoSetAside = m_redoList.TakeAll();
        m_redoIsSetAside = true;
    }
    if (!before) {
        m_undoList.PushBack(UndoObject::MakeAdded(after));
    } else if (!after) {
        m_undoList.PushBack(UndoObject::MakeRemoved(before, m_recorded.PlaceOf(*before)));
    } else {
        m_undoList.PushBack(UndoObject::MakeChanged(after, before, m_recorded.PlaceOf(*after)));
    }
    m_recorded.Add((after ? after : before)->GetId());
    TrimUndoList();
}

void UndoList::EndStep()
{
    // A step boundary: a step ended untold has had its notice by now.
    m_untoldStep.reset();
    if (!m_stepOpen) return;
    m_stepOpen = false;
    const auto range = OpenStepRange();
    INotifier* notifier = Notifier();
    if (range && notifier != nullptr) notifier->Notify(MessageType::UndoStepEnded, *range);
}

void UndoList::EndStepUntold()
{
    if (!m_stepOpen) return;
    m_stepOpen = false;
    m_untoldStep = OpenStepRange();
}

std::optional<TickRange> UndoList::TakeUntoldStep() { return std::exchange(m_untoldStep, std::nullopt); }

// The step's records follow its marker, the newest: a closing marker comes
// only once the step has ended, and trimming never cuts the open operation.
std::optional<TickRange> UndoList::OpenStepRange() const
{
    if (m_undoList.Empty()) return std::nullopt;
    const auto opening = m_undoList.NewestMarkerAtOrBefore(m_undoList.Size() - 1);
    if (!opening) return std::nullopt;
    std::optional<TickRange> range;
    // A whole-song step's objects and copies lie apart in memory: each is
    // read into the cache a few records before the walk asks it its ticks.
    for (std::size_t i = *opening + 1; i < m_undoList.Size(); ++i) {
        if (i + kReadAhead < m_undoList.Size()) {
            const UndoObject& ahead = m_undoList.At(i + kReadAhead);
            if (const auto& object = ahead.GetObject()) ReadObjectAhead(object.get());
            if (const IUndoable* saved = ahead.SavedStateOrNull()) ReadObjectAhead(saved);
        }
        const UndoObject& record = m_undoList.At(i);
        Widen(range, record.GetObject().get());
        Widen(range, record.SavedStateOrNull());
    }
    return range;
}

void UndoList::Trace() const {}

bool UndoList::DropEmptyOperation()
{
    const auto opening = NewestOperationIfUnchanged();
    if (!opening) return false;
    std::deque<UndoObject> dropped;
    while (m_undoList.Size() > *opening) dropped.push_front(m_undoList.PopBack());
    m_stepOpen = false;
    m_untoldStep.reset();
    m_redoClearPending = false;
    if (std::exchange(m_redoIsSetAside, false)) {
        for (UndoObject& record : m_redoSetAside) m_redoList.PushBack(std::move(record));
        m_redoSetAside.clear();
    }
    DestroyRecords(std::move(dropped));
    // The caption said "edited" while the step was open.
    if (INotifier* notifier = Notifier()) notifier->Notify(std::string(kUndoStepDroppedKey), std::string{});
    return true;
}

// A closing marker follows its operation's records, and an opening marker
// follows a marker or nothing: the newest operation is open when the newest
// marker opens it. Each of its records must be a change whose object holds
// the saved state again at the place it had: one that does not, or an
// addition or removal, is a change.
std::optional<std::size_t> UndoList::NewestOperationIfUnchanged() const
{
    const std::size_t size = m_undoList.Size();
    if (size == 0) return std::nullopt;
    const auto opening = m_undoList.NewestMarkerAtOrBefore(size - 1);
    if (!opening || (*opening > 0 && !m_undoList.At(*opening - 1).IsMarker())) return std::nullopt;
    // Each place is told as it was when recorded, past the entries recorded before it.
    RecordedPlaces before;
    for (std::size_t i = *opening + 1; i < size; ++i) {
        const UndoObject& record = m_undoList.At(i);
        if (record.GetKind() != UndoObjectKind::Changed) return std::nullopt;
        const auto& object = record.GetObject();
        const auto saved = record.GetSavedState();
        if (!object || !saved || !HoldsSavedState(*object, *saved) || before.PlaceOf(*object) != record.GetPlace())
            return std::nullopt;
        before.Add(object->GetId());
    }
    return opening;
}

void UndoList::Clear() { ClearUndoList(true); }

void UndoList::CloseOperation(UndoRecordList& list)
{
    if (list.Empty() || list.Back().IsMarker()) return;
    if (const UndoObject* opening = list.NewestMarker()) {
        list.PushBack(UndoObject::MakeMarker(opening->GetCaption()));
    }
}

// Trimming waits until the list holds more than twice the limit, then cuts it
// back to about the limit, on an operation boundary. The open operation, from
// its opening marker on, is never cut: one operation bigger than the limit (a
// big Auto Layout) needs every record to be undone. Trimming handles no user
// input while it runs and is never entered again from the objects it releases;
// the main window's progress window only repaints between the steps.
void UndoList::TrimUndoList()
{
    if (m_trimming || m_limit == -1 || m_undoList.MarkerCount() <= kMinMarkersToTrim) return;
    const auto count = static_cast<long long>(m_undoList.Size());
    if (count - m_limit <= m_limit) return;
    const auto open = m_undoList.NewestMarkerAtOrBefore(m_undoList.Size() - 1);
    if (!open) return;

    m_trimming = true;
    {
        INotifier* watcher = TrimWatcher();
        if (watcher != nullptr) watcher->Notify(ProgressType::UndoTrimStarted);
        // The end is told also when an exception cuts the trim short.
        const auto ended = gsl::finally([watcher] {
            if (watcher != nullptr) watcher->Notify(ProgressType::UndoTrimEnded);
        });
        std::deque<UndoObject> removed;
        for (long long excess = count - m_limit; removed.size() < *open && !m_undoList.Empty(); --excess) {
            if (excess <= 0 && m_undoList.Front().IsMarker()) break;
            removed.push_back(m_undoList.PopFront());
            if (watcher != nullptr) watcher->Notify(ProgressType::UndoTrimStep);
        }
        DestroyRecords(std::move(removed));
    }
    m_trimming = false;
}

INotifier* UndoList::Notifier() const { return m_services != nullptr ? m_services->GetNotifier() : nullptr; }

INotifier* UndoList::TrimWatcher() const
{
    if (m_services == nullptr) return nullptr;
    const auto flags = m_services->GetControlFlags();
    return flags && flags->showUndoTrim ? Notifier() : nullptr;
}

// Without its song a replay would move records between the lists while the
// song stays as it is, so nothing is replayed.
void UndoList::Undo(const std::shared_ptr<ISong>& song)
{
    if (!song) {
        QS_LOG(error) << "no song to undo in";
        return;
    }
    Undo(MakeUndoReplayTarget(song));
}

void UndoList::Redo(const std::shared_ptr<ISong>& song)
{
    if (!song) {
        QS_LOG(error) << "no song to redo in";
        return;
    }
    Redo(MakeUndoReplayTarget(song));
}

void UndoList::Undo(const UndoReplayTarget& target)
{
    EndStep();
    ForgetStepRecording();
    ReplayOperation(target, m_undoList, m_redoList);
}

void UndoList::Redo(const UndoReplayTarget& target)
{
    EndStep();
    ForgetStepRecording();
    ReplayOperation(target, m_redoList, m_undoList);
}

void UndoList::ReplayOperation(const UndoReplayTarget& target, UndoRecordList& from, UndoRecordList& to)
{
    if (from.Size() <= 1) return;
    CloseOperation(from);
    if (from.Size() == 1) return;
    // The newest record is normally the closing marker; the opening one lies before it.
    const auto opening = from.NewestMarkerAtOrBefore(from.Size() - 2);
    if (!opening) return;

    // Taken out a batch at a time, newest first: a whole-song operation's
    // records taken out at once filled as much fresh memory again, and
    // touching it for the first time was a tenth of the replay. Anything
    // recorded into the list while replaying is set aside and goes back once
    // the operation's records have all left, as if they had left at once.
    std::size_t left = from.Size() - *opening;
    std::vector<UndoObject> batch;
    batch.reserve(std::min(left, kReplayBatch));
    std::vector<UndoObject> recordedMeanwhile;
    RecordedPlaces replayed;
    while (left > 0) {
        batch.clear();
        for (const std::size_t end = left - std::min(left, kReplayBatch); left > end; --left) {
            batch.push_back(from.PopBack());
        }
        const std::uint64_t end = from.EndSerial();
        for (UndoObject& record : batch) ReplayRecord(target, record, to, replayed);
        SetAsideRecordedSince(from, end, recordedMeanwhile);
    }
    for (UndoObject& record : recordedMeanwhile) from.PushBack(std::move(record));
}

// The records pushed since the list ended at that serial, oldest first, join
// those set aside. A trim takes records from the front only, which leaves
// the serial of the end as it was.
void UndoList::SetAsideRecordedSince(UndoRecordList& list, std::uint64_t end, std::vector<UndoObject>& setAside)
{
    if (list.EndSerial() <= end) return;
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(list.EndSerial() - end, list.Size()));
    const auto first = static_cast<std::ptrdiff_t>(setAside.size());
    for (std::size_t i = 0; i < count; ++i) setAside.push_back(list.PopBack());
    std::reverse(setAside.begin() + first, setAside.end());
}

// The places the replay keeps for the other list are told as recording
// tells them: by the first entry that this replay has not yet touched.
void UndoList::ReplayRecord(const UndoReplayTarget& target, UndoObject& record, UndoRecordList& to,
                            RecordedPlaces& replayed)
{
    const auto& object = record.GetObject();
    if (object) replayed.Add(object->GetId());
    switch (record.GetKind()) {
    case UndoObjectKind::Marker:
        to.PushBack(record);
        break;
    case UndoObjectKind::Added:
        if (object) {
            to.PushBack(UndoObject::MakeRemoved(object, replayed.PlaceOf(*object)));
            if (target.detachFromList) target.detachFromList(object);
        }
        break;
    case UndoObjectKind::Removed:
        if (object) {
            if (target.addToList) target.addToList(object);
            PutBackInPlace(target, object, record.GetPlace());
            to.PushBack(UndoObject::MakeAdded(object));
        }
        break;
    case UndoObjectKind::Changed:
        if (object) {
            to.PushBack(UndoObject::MakeChanged(object, object->CloneForUndo(), replayed.PlaceOf(*object)));
            if (const auto saved = record.GetSavedState()) object->RestoreUndoData(saved);
            PutBackInPlace(target, object, record.GetPlace());
            if (target.deselect) target.deselect(object);
        }
        break;
    }
    record.ReleaseReferences();
}

// Filed again, an object goes after every entry of its key; the saved file
// and the drawing order would then differ from what the edit took.
void UndoList::PutBackInPlace(const UndoReplayTarget& target, const std::shared_ptr<IUndoable>& object, int place)
{
    if (place >= 0 && target.moveToPlace) target.moveToPlace(object, place);
}

std::string UndoList::GetUndoCaption() const
{
    const UndoObject* marker = m_undoList.NewestMarker();
    return marker ? marker->GetCaption() : std::string{};
}

std::string UndoList::GetRedoCaption() const
{
    const UndoObject* marker = m_redoList.NewestMarker();
    return marker ? marker->GetCaption() : std::string{};
}

void UndoList::OnNextOperation() {}

void UndoList::ClearUndoList(bool)
{
    EndStep();
    m_recorded.Clear();
    DestroyRecords(m_undoList.TakeAll());
}

void UndoList::ClearRedoList(bool)
{
    m_redoClearPending = false;
    ForgetRedoSetAside();
    DestroyRecords(m_redoList.TakeAll());
}

void UndoList::ForgetStepRecording()
{
    m_recorded.Clear();
    m_redoClearPending = false;
    ForgetRedoSetAside();
}

void UndoList::ForgetRedoSetAside()
{
    m_redoIsSetAside = false;
    DestroyRecords(std::exchange(m_redoSetAside, {}));
}

int UndoList::GetUndoCount() const { return static_cast<int>(m_undoList.Size()); }

int UndoList::GetRedoCount() const { return static_cast<int>(m_redoList.Size()); }

bool UndoList::CanUndo() const { return m_undoList.Size() > 1; }

bool UndoList::IsUndoListEmpty() const { return m_undoList.Empty(); }

bool UndoList::IsRedoListEmpty() const { return m_redoList.Empty(); }

void UndoList::SetLimit(int limit) { m_limit = limit; }

int UndoList::GetLimit() const { return m_limit; }

} // namespace qs
