#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs {

// Entries kept by the class number of a kind of score object. Class numbers
// are small, so the table is indexed by them. The entries live as long as
// the table. Two entries for one class number are a slip in the
// registration files (two kinds sharing a number): it stops the program at
// its first use of the table, so no kind is silently drawn as another.
template <class Entry>
class ClassNumberTable {
public:
    void Add(int classNumber, const Entry& entry)
    {
        if (classNumber < 0) return;
        const auto place = static_cast<std::size_t>(classNumber);
        if (place >= m_entries.size()) m_entries.resize(place + 1, nullptr);
        if (m_entries[place] != nullptr && m_entries[place] != &entry) {
            throw std::logic_error("two entries for class number " + std::to_string(classNumber));
        }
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
