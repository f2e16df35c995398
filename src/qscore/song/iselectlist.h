#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "qscore/song/selectionsummary.h"

namespace qs {

class ISelectable;
class MusicObjectImpl;

// An ordered selection. An object is selected when the list holds that very
// object (pointer identity; ids play no part).
class ISelectList {
public:
    using Objects = std::vector<std::shared_ptr<ISelectable>>;

    virtual ~ISelectList() = default;

    // A copy of the objects that announces nothing.
    virtual std::unique_ptr<ISelectList> Clone() const = 0;
    // Swaps the selection with the caller's vector, which receives the previous one.
    virtual void SetObjects(Objects& objects) = 0;
    virtual void AddObject(const std::shared_ptr<ISelectable>& object) = 0;
    virtual void RemoveObject(const ISelectable* object) = 0;
    virtual void RemoveObject(const std::shared_ptr<ISelectable>& object) = 0;
    virtual void ToggleObject(const std::shared_ptr<ISelectable>& object) = 0;
    virtual bool IsSelected(const ISelectable* object) const = 0;
    virtual bool IsSelected(const std::shared_ptr<ISelectable>& object) const = 0;
    // Starts reading what IsSelected reads of the object into the cache, for
    // a walk over many objects that asks of each a few objects later.
    virtual void ReadAheadOf(const ISelectable* object) const = 0;
    virtual void Clear() = 0;
    // Deletes every selected object from the song.
    virtual void ClearObjects() = 0;

    // Earliest score object with a tick; of equal ticks the first selected.
    virtual std::shared_ptr<MusicObjectImpl> GetFirstObject() const = 0;
    // (latest, earliest) over the objects of GetFirstObject.
    virtual std::pair<std::shared_ptr<MusicObjectImpl>, std::shared_ptr<MusicObjectImpl>> GetObjectRange() const = 0;
    // Earliest score object that has a stave, tick -1 included.
    virtual std::shared_ptr<MusicObjectImpl> GetFirstStaveObject() const = 0;
    // (largest tick, smallest tick); (0, 0) when there is none.
    virtual std::pair<int, int> GetTickRange() const = 0;
    virtual SelectionSummary GetSummary() const = 0;

    virtual const Objects& GetObjects() const = 0;
    virtual Objects::const_iterator begin() const = 0;
    virtual Objects::const_iterator end() const = 0;
    // Appends without a duplicate test and without announcing.
    virtual void AppendObject(const std::shared_ptr<ISelectable>& object) = 0;
    // As SetObjects, without announcing: for a selection rebuilt whole while
    // nothing is drawn.
    virtual void ReplaceObjects(Objects& objects) = 0;
    // Puts `inserted` before the entry at the place and `appended` after the
    // last, without a duplicate test and without announcing, and empties
    // both: for a selection extended while nothing is drawn. Only the entries
    // after the place move, and only they and the new ones are indexed again.
    virtual void InsertObjects(std::size_t place, Objects& inserted, Objects& appended) = 0;
    // Drops every entry without announcing.
    virtual void Reset() = 0;
    // Makes room for this many objects, so that filling a big selection grows nothing on the way.
    virtual void Reserve(std::size_t count) = 0;
    virtual int GetCount() const = 0;
    virtual bool IsEmpty() const = 0;
};

} // namespace qs
