#include "qscore/play/accidentalmemory.h"

namespace qs {

AccidentalMemory::Entry AccidentalMemory::Find(int staveNumber, int pitch) const
{
    const auto found = m_entries.find({staveNumber, pitch});
    return found == m_entries.end() ? Entry{} : found->second;
}

void AccidentalMemory::Upsert(int staveNumber, int pitch, int bar, int accidental)
{
    m_entries[{staveNumber, pitch}] = Entry{accidental, bar};
}

void AccidentalMemory::Erase(int staveNumber, int pitch) { m_entries.erase({staveNumber, pitch}); }

} // namespace qs
