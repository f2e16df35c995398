#pragma once

#include <unordered_map>

#include "qscore/song/iselectlist.h"

namespace qs {

// The objects of a selection in the order they were selected, with an index
// by object, so that asking whether an object is selected never walks the
// selection: selecting or deleting many objects stays linear.
class SelectionEntries {
public:
    using Objects = ISelectList::Objects;

    SelectionEntries() = default;
    explicit SelectionEntries(Objects objects);

    const Objects& Get() const { return m_objects; }
    bool Contains(const ISelectable* object) const;
    // Appends when not yet present; true when it appended.
    bool Add(const std::shared_ptr<ISelectable>& object);
    void Append(const std::shared_ptr<ISelectable>& object);
    // Removes every entry for the object; true when there was one.
    bool Remove(const ISelectable* object);
    void Swap(Objects& objects);
    void Reset();
    int Count() const { return static_cast<int>(m_objects.size()); }
    bool Empty() const { return m_objects.empty(); }

private:
    void Reindex();

    Objects m_objects;
    std::unordered_map<const ISelectable*, int> m_counts;
};

} // namespace qs
