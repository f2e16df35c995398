#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "qscore/base/objectlist.h"

namespace qs {

class IPersistable;

// The song entries that a run's use list names: the entries of the note list
// and of the other list whose objects have one of the ids, each list's in the
// order of the ids. An id found in the note list is not looked for in the
// other, and an object named twice is found once, under the first id that
// names it. Ids of objects no longer filed find nothing.
//
// A use list that names a good share of the two lists (a whole song after
// each step) is matched by walking the lists once: looking each id up costs a
// few cache misses in the lists' tables, and a big song's rebuilt selection
// paid for them three times a run. A use list that names few objects in a big
// song is looked up id by id.
class UsedEntries {
public:
    using Entry = const std::shared_ptr<IPersistable>*;

    // The entries found stay valid until the lists change.
    void Find(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids);
    [[nodiscard]] const std::vector<Entry>& Notes() const { return m_notes; }
    [[nodiscard]] const std::vector<Entry>& Extras() const { return m_extras; }

    // Whether Find walks the lists for these ids rather than look each one up.
    [[nodiscard]] static bool WalksLists(const ObjectList& notes, const ObjectList& extras,
                                         const std::vector<unsigned>& ids);

private:
    void Walk(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids);
    void LookUp(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids);
    // The list's entries that the ids name, and whose places are still open, take their places.
    void Place(const ObjectList& list);
    // The entries in their places, in the ids' order, each once; their places close.
    void Gather(const std::vector<unsigned>& ids, std::vector<Entry>& found);

    std::vector<Entry> m_notes;
    std::vector<Entry> m_extras;
    // By id from the lowest the ids name: an entry, or a mark that the id is
    // named and open, or that its object was taken.
    std::vector<Entry> m_places;
    unsigned m_lowest{0};
};

} // namespace qs
