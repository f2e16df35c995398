#include "qscore/autolayout/usedentries.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "qscore/base/ipersistable.h"
#include "qscore/base/listwalk.h"

namespace qs {

namespace {

// A use list at least an eighth as long as the two lists is matched by a
// walk: a step of the walk reads entries that lie mostly in order in memory,
// a look-up reads several places spread over the lists' tables.
constexpr std::size_t kWalkShare = 8;
// The ids' span may be wider than the list (ids taken by objects since
// deleted); a span much wider than the list is looked up id by id, so that
// the table of places stays small.
constexpr std::size_t kSpanPerId = 8;

// The marks of a place: named and open, or taken. No entry lies at their addresses.
const std::shared_ptr<IPersistable> kNamedMark;
const std::shared_ptr<IPersistable> kTakenMark;
constexpr UsedEntries::Entry kNamed = &kNamedMark;
constexpr UsedEntries::Entry kTaken = &kTakenMark;

bool IsEntry(UsedEntries::Entry place) { return place != nullptr && place != kNamed && place != kTaken; }

} // namespace

bool UsedEntries::WalksLists(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids)
{
    if (ids.empty() || ids.size() * kWalkShare < notes.size() + extras.size()) return false;
    const auto [lowest, highest] = std::ranges::minmax(ids);
    return static_cast<std::size_t>(highest - lowest) < ids.size() * kSpanPerId;
}

void UsedEntries::Find(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids)
{
    m_notes.clear();
    m_extras.clear();
    if (WalksLists(notes, extras, ids)) {
        Walk(notes, extras, ids);
    } else {
        LookUp(notes, extras, ids);
    }
}

void UsedEntries::Walk(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids)
{
    const auto [lowest, highest] = std::ranges::minmax(ids);
    m_lowest = lowest;
    m_places.assign(static_cast<std::size_t>(highest - lowest) + 1, nullptr);
    for (const unsigned id : ids) m_places[id - m_lowest] = kNamed;
    Place(notes);
    Gather(ids, m_notes);
    Place(extras);
    Gather(ids, m_extras);
}

void UsedEntries::Place(const ObjectList& list)
{
    WalkReadingAhead(list.begin(), list.end(), [this](const ObjectList::value_type& entry) {
        const auto& object = entry.second;
        if (!object) return;
        const auto offset = static_cast<std::size_t>(static_cast<unsigned>(object->GetId()) - m_lowest);
        if (offset < m_places.size() && m_places[offset] == kNamed) m_places[offset] = &object;
    });
}

void UsedEntries::Gather(const std::vector<unsigned>& ids, std::vector<Entry>& found)
{
    for (const unsigned id : ids) {
        Entry& place = m_places[id - m_lowest];
        if (!IsEntry(place)) continue;
        found.push_back(place);
        place = kTaken;
    }
}

void UsedEntries::LookUp(const ObjectList& notes, const ObjectList& extras, const std::vector<unsigned>& ids)
{
    std::unordered_set<unsigned> seen;
    seen.reserve(ids.size());
    for (const unsigned id : ids) {
        if (!seen.insert(id).second) continue;
        const int key = static_cast<int>(id);
        if (const auto inNotes = notes.FindById(key); inNotes != notes.end()) {
            m_notes.push_back(&inNotes->second);
        } else if (const auto inExtras = extras.FindById(key); inExtras != extras.end()) {
            m_extras.push_back(&inExtras->second);
        }
    }
}

} // namespace qs
