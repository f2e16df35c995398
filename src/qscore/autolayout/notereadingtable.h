#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/objects/quantisereading.h"

namespace qs {

class Note;

// A reading for each of many notes, found by the note. The entries lie in one
// open-addressed table: a node-based map paid an allocation for each of a
// whole song's notes, and a look-up read the node apart from its bucket.
class NoteReadingTable {
public:
    // Makes room for this many notes at once.
    void Reserve(std::size_t count);
    // The first reading given for a note stays.
    void Add(const Note* note, const QuantiseReading& reading);
    [[nodiscard]] std::optional<QuantiseReading> Find(const Note* note) const;

private:
    [[nodiscard]] std::size_t SlotOf(const Note* note) const;
    void Grow();

    std::vector<std::pair<const Note*, QuantiseReading>> m_slots;
    std::size_t m_used{0};
    unsigned m_shift{64};
};

} // namespace qs
