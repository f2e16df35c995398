#pragma once

#include "common/musictypes.h"

namespace qs {

class ObjectList;

// The bar of a tick over a song's time signatures, remembering the bar last
// found: the file reader and writer ask for every note in tick order, and a
// song with many tempo marks would otherwise walk its global list per note.
class BarLookup {
public:
    BarLookup(const ObjectList& globalList, Tick crotchet, int defaultNumerator, int defaultDenominator);

    [[nodiscard]] Bar BarOf(Tick tick);
    // After a time signature was added or removed.
    void Forget() { m_bar = -1; }

private:
    const ObjectList& m_globalList;
    Tick m_crotchet;
    int m_numerator;
    int m_denominator;
    Bar m_bar{-1};
    Tick m_start{0};
    Tick m_end{0};
};

} // namespace qs
