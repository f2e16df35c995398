#include "qscore/io/baraccidentaltable.h"

namespace qs {

SharpOrFlat BarAccidentalTable::At(NotePitch step, Bar bar, Tick tick) const
{
    return Holds(step) ? m_entries[static_cast<std::size_t>(step)].At(bar, tick) : SharpOrFlat::None;
}

void BarAccidentalTable::Mark(NotePitch step, Bar bar, Tick tick, SharpOrFlat accidental)
{
    if (Holds(step)) m_entries[static_cast<std::size_t>(step)].Mark(bar, tick, accidental);
}

SharpOrFlat BarAccidentalTable::Read(NotePitch step, Bar bar, Tick tick, SharpOrFlat own)
{
    if (!Holds(step)) return SharpOrFlat::None;
    return m_entries[static_cast<std::size_t>(step)].Read(bar, tick, own);
}

} // namespace qs
