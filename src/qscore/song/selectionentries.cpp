#include "qscore/song/selectionentries.h"

#include <algorithm>
#include <utility>

namespace qs {

SelectionEntries::SelectionEntries(Objects objects) : m_objects(std::move(objects)) { Reindex(); }

const SelectionEntries::Objects& SelectionEntries::Get() const
{
    if (m_holes > 0) CloseHoles();
    return m_objects;
}

bool SelectionEntries::Contains(const ISelectable* object) const { return m_places.contains(object); }

bool SelectionEntries::Add(const std::shared_ptr<ISelectable>& object)
{
    if (!object || Contains(object.get())) return false;
    Append(object);
    return true;
}

void SelectionEntries::Append(const std::shared_ptr<ISelectable>& object)
{
    if (!object) return;
    Place& place = m_places[object.get()];
    ++place.count;
    place.latest = m_objects.size();
    m_objects.push_back(object);
}

bool SelectionEntries::Remove(const ISelectable* object)
{
    const auto found = m_places.find(object);
    if (found == m_places.end()) return false;
    if (found->second.count == 1) {
        m_objects[found->second.latest].reset();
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
    m_places.erase(found);
    return true;
}

void SelectionEntries::Swap(Objects& objects)
{
    CloseHoles();
    m_objects.swap(objects);
    Reindex();
}

void SelectionEntries::Reset()
{
    Objects released;
    released.swap(m_objects);
    m_places.clear();
    m_holes = 0;
}

void SelectionEntries::CloseHoles() const
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (!m_objects[i]) continue;
        if (kept != i) {
            Place& place = m_places[m_objects[i].get()];
            if (place.latest == i) place.latest = kept;
            m_objects[kept] = std::move(m_objects[i]);
        }
        ++kept;
    }
    m_objects.resize(kept);
    m_holes = 0;
}

void SelectionEntries::Reindex()
{
    m_places.clear();
    std::erase_if(m_objects, [](const auto& entry) { return entry == nullptr; });
    m_holes = 0;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        Place& place = m_places[m_objects[i].get()];
        ++place.count;
        place.latest = i;
    }
}

} // namespace qs
