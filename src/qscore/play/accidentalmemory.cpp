/*
 * A note without its own accidental only looks its pitch up and creates no entry; one with its own
 * creates the entry if needed.
 */
#include "qscore/play/accidentalmemory.h"

namespace qs {

SharpOrFlat AccidentalMemory::Read(int staveNumber, NotePitch pitch, Bar bar, Tick tick, SharpOrFlat own)
{
    if (own == SharpOrFlat::None) {
        const auto found = m_entries.find({staveNumber, pitch});
        return found == m_entries.end() ? SharpOrFlat::None : found->second.At(bar, tick);
    }
    return m_entries[{staveNumber, pitch}].Read(bar, tick, own);
}

} // namespace qs
