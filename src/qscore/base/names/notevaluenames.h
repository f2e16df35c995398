#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qs {

// The 21 note values from a sixty-fourth note to a double-dotted breve, each
// with its name in the chosen language and its length in ticks.
class NoteValueNames {
public:
    using Entry = std::pair<std::string, int>;

    NoteValueNames() = default;
    // "qswusa" gives the American names, any other language the British ones.
    NoteValueNames(int crotchetDuration, std::string_view language);

    const std::vector<Entry>& Entries() const { return m_entries; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};

// The ticks of the first value with exactly this name; 0 for none.
int ResolutionToTick(const NoteValueNames& names, std::string_view name);

// The crotchet length the table was made with; `fallback` for a table
// without a crotchet's row.
int CrotchetOf(const NoteValueNames* names, int fallback);

// The ticks of every value in order, joined by ", ".
std::string SettingsText(const NoteValueNames& names);

} // namespace qs
