/*
 * Tracks the accidentals in force on each staff step within a bar. Read handles a note: its own
 * accidental is marked, and without one the note takes what At finds. Each mark goes into the
 * step's entry and into a list, from which Unmark rebuilds the entry.
 */
#include "qscore/io/baraccidentaltable.h"

#include <algorithm>

namespace qs {

SharpOrFlat BarAccidentalTable::At(NotePitch step, Bar bar, Tick tick) const
{
    return Holds(step) ? m_entries[static_cast<std::size_t>(step)].At(bar, tick) : SharpOrFlat::None;
}

void BarAccidentalTable::Mark(NotePitch step, Bar bar, Tick tick, SharpOrFlat accidental)
{
    if (!Holds(step) || accidental == SharpOrFlat::None) return;
    const auto index = static_cast<std::size_t>(step);
    m_entries[index].Mark(bar, tick, accidental);
    auto& written = m_written[index];
    // The list covers one bar; the first mark from a different bar drops the old ones.
    if (!written.empty() && written.front().first != bar) written.clear();
    written.push_back({bar, {tick, accidental}});
}

void BarAccidentalTable::Unmark(NotePitch step, Bar bar, Tick tick, SharpOrFlat accidental)
{
    if (!Holds(step) || accidental == SharpOrFlat::None) return;
    const auto index = static_cast<std::size_t>(step);
    auto& written = m_written[index];
    // Takes out one of several equal marks, so two notes that wrote the same accidental need two
    // calls.
    const auto taken = std::ranges::find(written, std::pair{bar, std::pair{tick, accidental}});
    if (taken == written.end()) return;
    written.erase(taken);
    // The step's bar as its other notes wrote it.
    m_entries[index] = {};
    for (const auto& [markedBar, mark] : written) m_entries[index].Mark(markedBar, mark.first, mark.second);
}

SharpOrFlat BarAccidentalTable::Read(NotePitch step, Bar bar, Tick tick, SharpOrFlat own)
{
    if (own == SharpOrFlat::None) return At(step, bar, tick);
    Mark(step, bar, tick, own);
    return own;
}

} // namespace qs
