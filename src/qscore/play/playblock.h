#pragma once

#include <cstddef>
#include <vector>

#include "qscore/play/playentry.h"

namespace qs {

// The timed messages of one run, in the order they are sent, and the cursor
// of the next one to send. Built before the run starts and not changed while
// it plays: the timer's tick only moves the cursor.
class PlayBlock {
public:
    void Append(PlayEntry entry) { m_entries.push_back(std::move(entry)); }
    void Reserve(std::size_t count) { m_entries.reserve(count); }
    void Rewind() { m_cursor = 0; }

    [[nodiscard]] const std::vector<PlayEntry>& GetEntries() const { return m_entries; }
    [[nodiscard]] std::size_t GetCursor() const { return m_cursor; }
    [[nodiscard]] bool AtEnd() const { return m_cursor >= m_entries.size(); }
    // The entry at the cursor; only when not at the end.
    [[nodiscard]] const PlayEntry& Current() const { return m_entries[m_cursor]; }
    void Advance() { ++m_cursor; }

private:
    std::vector<PlayEntry> m_entries;
    std::size_t m_cursor{0};
};

} // namespace qs
