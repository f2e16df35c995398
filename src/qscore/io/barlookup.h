#pragma once

#include <cstdint>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"

namespace qs {

// The bar of a tick over a song's time signatures, for the file reader and
// writer, which ask for every note in tick order. It walks bar lines forward
// from the last answer, jumping whole runs of bars of one length, so a song's
// notes cost time in proportion to their number and its time signatures;
// a tick behind the last answer starts the walk again from the beginning.
// Bars are counted as the bar arithmetic counts them: a signature takes
// effect at the first bar line at or after its tick.
class BarLookup {
public:
    BarLookup(const ObjectList& globalList, Tick crotchet, int defaultNumerator, int defaultDenominator);

    [[nodiscard]] Bar BarOf(Tick tick);
    // After a time signature was added at the tick.
    void Forget(Tick timeSigTick);

private:
    void Restart();
    // Moves the next signature on past every one at or before the tick.
    void SkipSignaturesTo(std::int64_t tick);
    void TakeLengthAt(std::int64_t barLine);

    const ObjectList& m_globalList;
    Tick m_crotchet;
    int m_numerator;
    int m_denominator;
    bool m_valid{false};
    Bar m_bar{0};
    std::int64_t m_start{0};
    std::int64_t m_length{1};
    ObjectList::const_iterator m_next;
};

} // namespace qs
