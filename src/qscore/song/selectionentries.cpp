#include "qscore/song/selectionentries.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace qs {

namespace {

constexpr std::size_t kFetchAhead = 16;

} // namespace

SelectionEntries::SelectionEntries(Objects objects) : m_objects(std::move(objects)) { Reindex(); }

const SelectionEntries::Objects& SelectionEntries::Get() const
{
    if (m_holes > 0) CloseHoles();
    return m_objects;
}

bool SelectionEntries::Contains(const ISelectable* object) const { return m_places.Find(object) != nullptr; }

// One probe finds the object's place or makes it.
bool SelectionEntries::Add(const std::shared_ptr<ISelectable>& object)
{
    if (!object) return false;
    SelectionPlaces::Place& place = m_places.Insert(object.get());
    if (place.count > 0) return false;
    place.count = 1;
    place.latest = static_cast<std::uint32_t>(m_objects.size());
    m_objects.push_back(object);
    return true;
}

void SelectionEntries::Append(const std::shared_ptr<ISelectable>& object)
{
    if (!object) return;
    m_objects.push_back(object);
    Enter(m_objects.size() - 1);
}

bool SelectionEntries::Remove(const ISelectable* object)
{
    const SelectionPlaces::Place* found = m_places.Find(object);
    if (found == nullptr) return false;
    if (found->count == 1) {
        m_objects[found->latest].reset();
        ++m_holes;
    } else {
        // An object appended more than once: rare enough to look for each entry.
        for (auto& entry : m_objects) {
            if (entry.get() == object) {
                entry.reset();
                ++m_holes;
            }
        }
    }
    m_places.Erase(object);
    return true;
}

void SelectionEntries::Swap(Objects& objects)
{
    CloseHoles();
    m_objects.swap(objects);
    Reindex();
}

// Rebuilding the whole index for a few new entries read every place of a
// big selection again: only the entries that move are found at their new
// index, looking ahead as Reindex does.
void SelectionEntries::Insert(std::size_t place, Objects& inserted, Objects& appended)
{
    if (m_holes > 0) CloseHoles();
    std::erase(inserted, nullptr);
    std::erase(appended, nullptr);
    place = std::min(place, m_objects.size());
    const std::size_t shift = inserted.size();
    const std::size_t before = m_objects.size();
    m_objects.reserve(before + shift + appended.size());
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(place), std::make_move_iterator(inserted.begin()),
                     std::make_move_iterator(inserted.end()));
    m_objects.insert(m_objects.end(), std::make_move_iterator(appended.begin()),
                     std::make_move_iterator(appended.end()));
    inserted.clear();
    appended.clear();
    m_places.Reserve(m_objects.size());
    const std::size_t movedEnd = before + shift;
    if (shift > 0) {
        for (std::size_t i = place + shift; i < movedEnd; ++i) {
            if (i + kFetchAhead < movedEnd) m_places.Prefetch(m_objects[i + kFetchAhead].get());
            SelectionPlaces::Place* found = m_places.Find(m_objects[i].get());
            if (found != nullptr && found->latest == i - shift) found->latest = static_cast<std::uint32_t>(i);
        }
    }
    for (std::size_t i = place; i < place + shift; ++i) Enter(i);
    for (std::size_t i = movedEnd; i < m_objects.size(); ++i) Enter(i);
}

// An entry put before later ones of its object leaves their latest place.
void SelectionEntries::Enter(std::size_t index)
{
    SelectionPlaces::Place& place = m_places.Insert(m_objects[index].get());
    const auto at = static_cast<std::uint32_t>(index);
    place.latest = place.count == 0 ? at : std::max(place.latest, at);
    ++place.count;
}

// The objects are released only once the entries are empty: an object
// destroyed with its entry leaves the selection as it goes.
void SelectionEntries::Reset()
{
    Objects released;
    released.swap(m_objects);
    m_places.Clear();
    m_holes = 0;
    released.clear();
    // The next selection is mostly as big (see SelectionPlaces::Clear): it
    // fills the storage it had, which costs no fresh memory.
    if (m_objects.empty()) m_objects.swap(released);
}

void SelectionEntries::Reserve(std::size_t count)
{
    m_objects.reserve(count);
    m_places.Reserve(count);
}

void SelectionEntries::CloseHoles() const
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (!m_objects[i]) continue;
        if (kept != i) {
            SelectionPlaces::Place* place = m_places.Find(m_objects[i].get());
            if (place != nullptr && place->latest == i) place->latest = static_cast<std::uint32_t>(kept);
            m_objects[kept] = std::move(m_objects[i]);
        }
        ++kept;
    }
    m_objects.resize(kept);
    m_holes = 0;
}

// The place of an object a few entries on is fetched while this one is
// filed: a big selection's places lie all over a table bigger than the
// caches, and waiting for each in turn was most of the time.
void SelectionEntries::Reindex()
{
    m_places.Clear();
    std::erase_if(m_objects, [](const auto& entry) { return entry == nullptr; });
    m_holes = 0;
    if (!m_objects.empty()) m_places.Reserve(m_objects.size());
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (i + kFetchAhead < m_objects.size()) m_places.Prefetch(m_objects[i + kFetchAhead].get());
        Enter(i);
    }
}

} // namespace qs
