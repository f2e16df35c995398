#include "qscore/song/listutils.h"

#include <algorithm>
#include <optional>

#include "common/actiontype.h"
#include "common/logger.h"
#include "qscleancore/inotifier.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/undorecords.h"

namespace qs::bl {

namespace {

bool Matches(const MusicObjectImpl& candidate, const MusicObjectImpl& object)
{
    return candidate.GetTick() == object.GetTick() && candidate.GetObjectType() == object.GetObjectType() &&
           candidate.GetStave() == object.GetStave();
}

// Only score objects have a tick; anything else in a list never matches.
std::optional<Tick> FiledTick(const IPersistable& object)
{
    const auto* score = ScoreObjectBehind(&object);
    if (score == nullptr) return std::nullopt;
    return score->GetTick();
}

// Signs of a kind are matched on one stave: the entries are grouped by it.
const void* FiledStave(const IPersistable& object)
{
    const auto* score = ScoreObjectBehind(&object);
    return score != nullptr ? score->GetStave().get() : nullptr;
}

// The matching object takes the new object's data and id; the new one is not
// filed. Given the list, the object is filed again under the key its new
// pitch gives, as Redo files it: kept under the key of the sign it replaced,
// it stood elsewhere among the signs at its tick after a Redo. A reader's
// list keeps it where it stands.
std::shared_ptr<MusicObjectImpl> TakeOverMatching(ObjectList* list, ObjectList::iterator match, IPersistable& object)
{
    auto existing = std::dynamic_pointer_cast<MusicObjectImpl>(match->second);
    if (!existing) {
        QS_LOG(error) << "converting IPersistable to MusicObjectImpl";
        return nullptr;
    }
    existing->BuildUndoObject();
    object.SetId(existing->GetId());
    existing->CopyFrom(object);
    if (list != nullptr && match->first != existing->GetKey()) {
        list->erase(match);
        list->insert(existing->GetKey(), existing);
    }
    return existing;
}

// Whether an object filed for the first time is marked as new in the operation.
enum class NewObjects : bool { Unmarked, Marked };

int File(ObjectList& list, INotifier& notifier, IUndoManager& undoManager, const std::shared_ptr<IPersistable>& object,
         NewObjects newObjects, FilingNotice notice)
{
    const int id = GiveObjectId(*object);
    list.insert(object->GetKey(), object);
    if (notice == FilingNotice::Now) notifier.Notify(ActionType::Added, object.get());
    if (id != 0 && newObjects == NewObjects::Marked) {
        RegisterFiledNew(undoManager, object);
    } else {
        RegisterAddedIfNeeded(undoManager, object);
    }
    return id;
}

} // namespace

int ListUtils::Insert(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                      const std::shared_ptr<IPersistable>& object, FilingNotice notice)
{
    return File(list, notifier, undoManager, object, NewObjects::Marked, notice);
}

ObjectList::iterator ListUtils::FindMatching(ObjectList& list, const IPersistable& object)
{
    const auto* score = ScoreObjectBehind(&object);
    if (score == nullptr) {
        return list.end();
    }
    // Only entries at the object's tick and on its stave can match; a song
    // has a clef and a key signature at its first tick for every stave. Among
    // them one under the object's own key comes first; else the first in list
    // order, which is the lowest key (equal keys stand in the order they were
    // filed).
    const unsigned key = object.GetKey();
    auto found = list.end();
    // An object without a stave also matches one whose stave is gone, which
    // no group tells apart: it looks at the whole tick.
    const auto stave = score->GetStave();
    const auto entries = stave ? list.EntriesAtPlace(score->GetTick(), stave.get(), &FiledTick, &FiledStave,
                                                     MusicObjectImpl::StaveChanges())
                               : list.EntriesAtTick(score->GetTick(), &FiledTick);
    for (const auto& entry : entries) {
        const auto* candidate = static_cast<const MusicObjectImpl*>(entry->second.get());
        if (!Matches(*candidate, *score)) continue;
        if (entry->first == key) return entry;
        if (found == list.end() || entry->first < found->first) found = entry;
    }
    return found;
}

std::shared_ptr<const IPersistable> ListUtils::Add(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                                                   const std::shared_ptr<IPersistable>& object,
                                                   ShouldDelete shouldDelete, FilingNotice notice)
{
    if (ScoreObjectBehind(object.get()) == nullptr) {
        return nullptr;
    }
    if (shouldDelete == ShouldDelete::Yes && !list.empty()) {
        auto match = FindMatching(list, *object);
        if (match != list.end()) {
            return TakeOverMatching(&list, match, *object);
        }
    }
    // A sign filed again by a redo takes the place of one of its kind at its
    // tick and stave: it must be filed as it was first, so it is not marked
    // new and keeps the undo copy of its later changes.
    File(list, notifier, undoManager, object, NewObjects::Unmarked, notice);
    return object;
}

int ListUtils::Add(ObjectList& list, const std::shared_ptr<IPersistable>& object, ShouldDelete shouldDelete)
{
    const int id = GiveObjectId(*object);
    if (shouldDelete == ShouldDelete::Yes) {
        auto match = FindMatching(list, *object);
        if (match != list.end()) {
            return TakeOverMatching(nullptr, match, *object) ? id : 0;
        }
    }
    list.insert(object->GetKey(), object);
    return id;
}

int ListUtils::Detach(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                      const std::shared_ptr<IPersistable>& object, ShouldDelete shouldDelete)
{
    if (!object) {
        return kNotFound;
    }
    std::shared_ptr<IPersistable> forUndo;
    if (undoManager.IsEnabled()) {
        if (auto* score = ScoreObjectBehind(object.get())) {
            forUndo = object;
            score->Disconnect();
            if (shouldDelete == ShouldDelete::No) {
                QS_LOG(error) << "Detach" << 358 << " " << 453;
            }
        }
    }
    auto entry = list.FindObject(object.get());
    if (entry == list.end()) {
        return kNotFound;
    }
    notifier.Notify(ActionType::Deleted, object.get());
    // Recorded while still filed, so that the record knows its place.
    if (forUndo) {
        RegisterRemoved(undoManager, forUndo);
    }
    list.erase(entry);
    return kDetached;
}

ObjectList::const_iterator ListUtils::FindTwin(const ObjectList& list, const IPersistable& object)
{
    const auto* score = ScoreObjectBehind(&object);
    if (score == nullptr) return list.end();
    // A twin has the object's tick and pitch, so its key.
    const auto [first, last] = list.equal_range(object.GetKey());
    const auto twin = std::find_if(first, last, [score](const auto& entry) {
        const auto* candidate = ScoreObjectBehind(entry.second.get());
        return candidate != nullptr && candidate != score && candidate->HoldsSameValues(*score);
    });
    return twin != last ? twin : list.end();
}

} // namespace qs::bl
