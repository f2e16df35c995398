#pragma once

#include <cstddef>
#include <vector>

namespace qs {

// Entries kept by the class number of a kind of score object. Class numbers
// are small, so the table is indexed by them. The entries live as long as
// the table; a later one for the same kind replaces the first.
template <class Entry>
class ClassNumberTable {
public:
    void Add(int classNumber, const Entry& entry)
    {
        if (classNumber < 0) return;
        const auto place = static_cast<std::size_t>(classNumber);
        if (place >= m_entries.size()) m_entries.resize(place + 1, nullptr);
        m_entries[place] = &entry;
    }

    // Null for a kind without an entry.
    [[nodiscard]] const Entry* Find(int classNumber) const
    {
        const auto place = static_cast<std::size_t>(classNumber);
        return classNumber >= 0 && place < m_entries.size() ? m_entries[place] : nullptr;
    }

private:
    std::vector<const Entry*> m_entries;
};

} // namespace qs
