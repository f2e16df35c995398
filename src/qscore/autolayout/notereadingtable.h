#pragma once

#include <cstddef>
#include <optional>

#include "common/musictypes.h"
#include "qscore/base/addresstable.h"
#include "qscore/objects/quantisereading.h"

namespace qs {

class Note;

// A reading for each of many notes, found by the note, in one open-addressed
// table.
class NoteReadingTable {
public:
    // Makes room for this many notes at once.
    void Reserve(std::size_t count) { m_readings.Reserve(count); }
    // The first reading given for a note stays.
    void Add(const Note* note, const QuantiseReading& reading) { m_readings.Add(note, reading); }
    // Reads the note's slot into the cache ahead of its look-up.
    void Prefetch(const Note* note) const { m_readings.Prefetch(note); }
    [[nodiscard]] std::optional<QuantiseReading> Find(const Note* note) const
    {
        const auto* reading = m_readings.Find(note);
        return reading != nullptr ? std::optional<QuantiseReading>(*reading) : std::nullopt;
    }

private:
    AddressTable<Note, QuantiseReading> m_readings;
};

} // namespace qs
