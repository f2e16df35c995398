#pragma once

#include "qscore/song/iselectlist.h"
#include "qscore/song/selectionplaces.h"
#include <cstddef>

namespace qs {

// The objects of a selection in the order they were selected, with an index
// by object, so that asking whether an object is selected never walks the
// selection: selecting or deleting many objects stays linear. A removed
// entry leaves a hole that the next read of the whole list closes, so that
// removing objects one by one from a big selection never shifts the rest
// each time.
class SelectionEntries {
public:
    using Objects = ISelectList::Objects;

    SelectionEntries() = default;
    explicit SelectionEntries(Objects objects);

    const Objects& Get() const;
    bool Contains(const ISelectable* object) const;
    // Starts reading the object's place into the cache, for Contains soon after.
    void ReadAheadOf(const ISelectable* object) const { m_places.Prefetch(object); }
    // Appends when not yet present; true when it appended.
    bool Add(const std::shared_ptr<ISelectable>& object);
    void Append(const std::shared_ptr<ISelectable>& object);
    // Removes every entry for the object; true when there was one.
    bool Remove(const ISelectable* object);
    void Swap(Objects& objects);
    // Puts `inserted` before the entry at the place and `appended` after the
    // last, as Append does each, and empties both.
    void Insert(std::size_t place, Objects& inserted, Objects& appended);
    void Reset();
    void Reserve(std::size_t count);
    int Count() const { return static_cast<int>(m_objects.size() - m_holes); }
    bool Empty() const { return Count() == 0; }

private:
    void Reindex();
    void CloseHoles() const;
    // Indexes the entry at the index as one more of its object's.
    void Enter(std::size_t index);

    mutable Objects m_objects;
    mutable SelectionPlaces m_places;
    mutable std::size_t m_holes{};
};

} // namespace qs
