#include "qscore/io/baraccidentaltable.h"

namespace qs {

BarAccidentalTable::Entry BarAccidentalTable::Get(int pitch) const
{
    return Holds(pitch) ? m_entries[static_cast<std::size_t>(pitch)] : Entry{};
}

void BarAccidentalTable::Set(int pitch, Bar bar, SharpOrFlat accidental)
{
    if (Holds(pitch)) {
        m_entries[static_cast<std::size_t>(pitch)] = {bar, accidental};
    }
}

void BarAccidentalTable::Expire(int pitch)
{
    if (Holds(pitch)) {
        m_entries[static_cast<std::size_t>(pitch)].bar = -1;
    }
}

} // namespace qs
