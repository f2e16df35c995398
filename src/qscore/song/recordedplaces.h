#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qscore/base/idset.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/openmap.h"

namespace qs {

class IPersistable;
class ISong;
class IUndoable;

// The objects that one step has recorded so far, or that one replay has
// touched, and where an object stands among the entries of its key past
// them: told by the first entry after it that none of them is. An entry
// recorded earlier in the same step may still move in it, and a replay,
// newest record first, puts it back only after this object.
//
// However many recorded entries follow one another (a song's beams share
// one key), each is passed over about once: where a walk past them ended is
// kept for each entry passed, as that entry stood then, and a later walk
// that comes to it goes on from there. The entries between stay recorded
// ones whatever the list does since, as long as it files none that is not
// recorded: the list's changes are read before each walk, a recorded entry
// filed again or taken out is known to stand elsewhere since, and an entry
// filed that is not recorded, or changes the list no longer keeps, make all
// that was kept of that list useless.
class RecordedPlaces {
public:
    void Add(int id) { m_recorded.insert(id); }
    [[nodiscard]] bool Contains(int id) const { return m_recorded.contains(id); }
    void Clear();
    // The place of the object among the entries of its key, past those
    // recorded: the id of the entry, ISong::kLastOfItsKey or
    // ISong::kNoPlace. A kind no tick-keyed list holds tells its place as it
    // tells it.
    [[nodiscard]] int PlaceOf(const IUndoable& object);

private:
    // An entry as it stood: how many times it was filed again or taken out,
    // recorded, since a kept walk first named it. An entry not recorded
    // stands as it was filed.
    struct Standing {
        int id{0};
        std::uint32_t changes{0};
    };
    // Where a walk from an entry as it stood ended, in the list as it was
    // since its watch last started afresh.
    struct Told {
        Standing place;
        std::uint32_t afresh{0};
    };
    // What was read of one list's changes.
    struct Watch {
        const ObjectList* list{nullptr};
        std::uint64_t read{0};
        std::uint32_t afresh{0};
    };

    [[nodiscard]] int PlaceAmongFew(const ISong& song, const IPersistable& object) const;
    // The place found within a few entries after the object; empty past them.
    [[nodiscard]] std::optional<int> PlaceNear(const ObjectList& list, ObjectList::const_iterator entry) const;
    [[nodiscard]] int PlaceInKeyedList(const ObjectList& list, ObjectList::const_iterator entry);
    // The watch of the list with its changes read up to now.
    const Watch& ReadChanges(const ObjectList& list);
    // Keeps where the walk under way ended for the entries it passed.
    void Keep(Standing place, std::uint32_t afresh);
    [[nodiscard]] Standing StandingOf(int id) const;
    [[nodiscard]] const Told* ToldOf(Standing entry, std::uint32_t afresh) const;

    IdSet m_recorded;
    // The entries kept walks named, and how many times each was filed again
    // or taken out, recorded, since.
    OpenMap<std::uint32_t> m_kept;
    OpenMap<Told> m_told;
    std::vector<Watch> m_watches;
    // The entries passed by the walk under way.
    std::vector<Standing> m_passed;
};

} // namespace qs
