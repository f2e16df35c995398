#include "qscore/io/barlookup.h"

#include "qscore/layout/bararithmetic.h"

namespace qs {

BarLookup::BarLookup(const ObjectList& globalList, Tick crotchet, int defaultNumerator, int defaultDenominator)
    : m_globalList(globalList), m_crotchet(crotchet), m_numerator(defaultNumerator), m_denominator(defaultDenominator)
{
}

Bar BarLookup::BarOf(Tick tick)
{
    if (m_bar >= 0 && tick >= m_start && tick < m_end) {
        return m_bar;
    }
    m_bar = TickToBar(m_globalList, tick, m_crotchet, m_numerator, m_denominator);
    m_start = BarToTick(m_globalList, m_bar, m_crotchet, m_numerator, m_denominator);
    m_end = BarToTick(m_globalList, m_bar + 1, m_crotchet, m_numerator, m_denominator);
    if (tick < m_start || tick >= m_end) {
        // The arithmetic and this cache disagree about the bar's bounds: do not keep it.
        const Bar bar = m_bar;
        m_bar = -1;
        return bar;
    }
    return m_bar;
}

} // namespace qs
