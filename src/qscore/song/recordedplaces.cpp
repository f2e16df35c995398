#include "qscore/song/recordedplaces.h"

#include <algorithm>
#include <iterator>

#include "qscore/base/ipersistable.h"
#include "qscore/objects/iundoable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

std::uint64_t ToldKeyOf(int id, std::uint32_t changes)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32U) | changes;
}

std::uint64_t KeptKeyOf(int id) { return static_cast<std::uint32_t>(id); }

// Longer walks go through the tables, so that however many recorded
// entries of one key follow one another each is passed about once.
constexpr int kNearSteps = 8;

int IdOfEntry(ObjectList::const_iterator entry) { return entry->second ? entry->second->GetId() : 0; }

} // namespace

void RecordedPlaces::Clear()
{
    m_recorded.clear();
    m_kept.Clear();
    m_told.Clear();
    m_watches.clear();
}

int RecordedPlaces::PlaceOf(const IUndoable& object)
{
    const auto* scoreObject = ScoreObjectBehind(&object);
    const auto song = scoreObject != nullptr ? scoreObject->GetSong().lock() : nullptr;
    if (!song) return object.PlaceInSong();
    const ObjectList* list = song->KeyedList(scoreObject->GetListType());
    if (list == nullptr) return PlaceAmongFew(*song, *scoreObject);
    const auto entry = list->FindObject(scoreObject);
    if (entry == list->end()) return ISong::kNoPlace;
    return PlaceInKeyedList(*list, entry);
}

// The song's tracks and page texts are few: each walk passes them one by one.
int RecordedPlaces::PlaceAmongFew(const ISong& song, const IPersistable& object) const
{
    const int next = song.PlaceInList(object);
    int place = next;
    while (place > ISong::kLastOfItsKey && Contains(place)) {
        const auto follower = song.GetObjectById(place);
        if (!follower) return next;
        place = song.PlaceInList(*follower);
    }
    return place;
}

// Mostly the object's place is the entry after it, or one after the few
// pieces a step filed beside it: a walk that short is read straight off the
// list, with no table read or kept, however the list changed. The changes it
// skips are read by the next longer walk.
std::optional<int> RecordedPlaces::PlaceNear(const ObjectList& list, ObjectList::const_iterator entry) const
{
    for (int step = 0; step < kNearSteps; ++step) {
        const auto next = std::next(entry);
        if (next == list.end() || next->first != entry->first) return ISong::kLastOfItsKey;
        const int id = IdOfEntry(next);
        if (id <= ISong::kLastOfItsKey || !Contains(id)) return id;
        entry = next;
    }
    return std::nullopt;
}

// The walk goes on from what was told of an entry where it can, and else
// steps to the entry after the latest one passed that stands where it stood
// when passed: every entry between that one and the object is recorded.
int RecordedPlaces::PlaceInKeyedList(const ObjectList& list, ObjectList::const_iterator entry)
{
    if (const auto near = PlaceNear(list, entry)) return *near;
    const std::uint32_t afresh = ReadChanges(list).afresh;
    m_passed.clear();
    auto standing = entry;
    Standing passed = StandingOf(IdOfEntry(entry));
    Standing place;
    for (;;) {
        m_passed.push_back(passed);
        if (const Told* told = ToldOf(passed, afresh)) {
            place = told->place;
            if (place.id > ISong::kLastOfItsKey && Contains(place.id) &&
                StandingOf(place.id).changes == place.changes) {
                if (const auto filed = list.FindById(place.id); filed != list.end()) standing = filed;
            }
        } else {
            const auto next = std::next(standing);
            if (next == list.end() || next->first != standing->first) {
                place = {ISong::kLastOfItsKey, 0};
            } else {
                standing = next;
                place = StandingOf(IdOfEntry(next));
            }
        }
        if (place.id <= ISong::kLastOfItsKey || !Contains(place.id)) break;
        passed = place;
    }
    Keep(place, afresh);
    return place.id;
}

// A walk that passed no recorded entry is kept only where an earlier walk
// ended at its object: a walk that comes to that object as it stood then
// goes on from there once it has moved. Each other is told again in one
// step, and the changes of an entry are counted only once a kept walk
// names it.
void RecordedPlaces::Keep(Standing place, std::uint32_t afresh)
{
    if (m_passed.size() == 1 && m_kept.Find(KeptKeyOf(m_passed.front().id)) == nullptr) return;
    for (const Standing& each : m_passed) {
        m_told.Set(ToldKeyOf(each.id, each.changes), Told{place, afresh});
        (void)m_kept.TryEmplace(KeptKeyOf(each.id), each.changes);
    }
    if (place.id > ISong::kLastOfItsKey) (void)m_kept.TryEmplace(KeptKeyOf(place.id), place.changes);
}

const RecordedPlaces::Watch& RecordedPlaces::ReadChanges(const ObjectList& list)
{
    const auto& changes = list.Changes();
    const auto found = std::ranges::find(m_watches, &list, &Watch::list);
    if (found == m_watches.end()) return m_watches.emplace_back(Watch{&list, changes.Count(), 0});
    bool unrecordedFiled = false;
    const bool known = changes.Since(found->read, [this, &unrecordedFiled](int id) {
        if (!m_recorded.contains(id)) {
            unrecordedFiled = true;
        } else if (auto* counted = m_kept.Find(KeptKeyOf(id))) {
            ++*counted;
        }
    });
    if (!known || unrecordedFiled) ++found->afresh;
    found->read = changes.Count();
    return *found;
}

RecordedPlaces::Standing RecordedPlaces::StandingOf(int id) const
{
    const auto* found = m_kept.Find(KeptKeyOf(id));
    return {id, found != nullptr ? *found : 0};
}

const RecordedPlaces::Told* RecordedPlaces::ToldOf(Standing entry, std::uint32_t afresh) const
{
    const Told* found = m_told.Find(ToldKeyOf(entry.id, entry.changes));
    return found != nullptr && found->afresh == afresh ? found : nullptr;
}

} // namespace qs
