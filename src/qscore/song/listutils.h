#pragma once

#include <memory>

#include "qscore/base/objectlist.h"
#include "qscore/song/shoulddelete.h"

namespace qs {
class INotifier;
class IPersistable;
class IUndoManager;
} // namespace qs

namespace qs::bl {

// Whether filing announces the object at once, or its caller announces it
// once the step that files it has ended.
enum class FilingNotice : bool { Now, ByCaller };

// The work on the song's tick-keyed lists: filing, replacing and detaching
// objects with their ids, notifications and undo records.
class ListUtils {
public:
    // What Detach reports.
    static constexpr int kNotFound = 0;
    static constexpr int kDetached = 1;

    // Files the object after every entry with an equal key, announces it and
    // records the addition; an object filed for the first time saves no undo
    // copy of its changes in the same operation. Returns the id given, or 0
    // when it had one.
    static int Insert(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                      const std::shared_ptr<IPersistable>& object, FilingNotice notice = FilingNotice::Now);
    // As Insert, but with ShouldDelete::Yes a matching object (same tick, type
    // and stave) takes the new object's data instead. Returns the object that is
    // in the list afterwards, or empty for an object that is not a score object.
    static std::shared_ptr<const IPersistable> Add(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                                                   const std::shared_ptr<IPersistable>& object,
                                                   ShouldDelete shouldDelete, FilingNotice notice = FilingNotice::Now);
    // For the file readers: files without announcing and without undo record.
    // Returns the id given, or 0.
    static int Add(ObjectList& list, const std::shared_ptr<IPersistable>& object, ShouldDelete shouldDelete);
    // Removes this very object, announcing the removal and recording it.
    // Returns kDetached when it was found, else kNotFound.
    static int Detach(ObjectList& list, INotifier& notifier, IUndoManager& undoManager,
                      const std::shared_ptr<IPersistable>& object, ShouldDelete shouldDelete);
    // The first entry with the object's tick, type and stave: among equal keys
    // first, then in list order among the entries at that tick. end() when
    // there is none. The list is indexed by tick from the first call on.
    static ObjectList::iterator FindMatching(ObjectList& list, const IPersistable& object);
    // An entry that holds every value of the object (its kind deciding, see
    // MusicObjectImpl::HoldsSameValues); end() when there is none.
    static ObjectList::const_iterator FindTwin(const ObjectList& list, const IPersistable& object);
};

} // namespace qs::bl
