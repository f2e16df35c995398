/*
 * Finds the bar of a tick by walking along bar lines. The state is the current bar, its start
 * tick, its length and the next time signature after that start. Restart sets it up at tick 0 and
 * BarOf moves it forward. Forget must follow the adding of a signature, or the stored length and
 * iterator may be out of date.
 */
#include "qscore/io/barlookup.h"

#include <algorithm>
#include <limits>

#include "common/objecttype.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/layout/bararithmetic.h"

namespace qs {

namespace {

// List keys are the tick times 200 plus a pitch and 300.
constexpr std::int64_t kKeyPerTick = 200;

const IPartOwner* AsTimeSig(const ObjectList::value_type& entry)
{
    return entry.second && entry.second->GetObjectType() == ObjectType::TimeSig
               ? dynamic_cast<const IPartOwner*>(entry.second.get())
               : nullptr;
}

} // namespace

BarLookup::BarLookup(const ObjectList& globalList, Tick crotchet, int defaultNumerator, int defaultDenominator)
    : m_globalList(globalList),
      m_crotchet(crotchet),
      m_numerator(defaultNumerator),
      m_denominator(defaultDenominator)
{}

void BarLookup::TakeLengthAt(std::int64_t barLine)
{
    // At least 1, because BarOf divides by the length and its loop must advance.
    m_length = std::max<std::int64_t>(
        1, TicksPerBarAt(m_globalList, static_cast<Tick>(barLine), m_crotchet, m_numerator, m_denominator));
}

void BarLookup::SkipSignaturesTo(std::int64_t tick)
{
    for (; m_next != m_globalList.end(); ++m_next) {
        const IPartOwner* timeSig = AsTimeSig(*m_next);
        // Stopping at the first later signature relies on the list being in tick order.
        if (timeSig != nullptr && timeSig->GetTick() > tick) {
            return;
        }
    }
}

void BarLookup::Restart()
{
    m_bar = 0;
    m_start = 0;
    TakeLengthAt(0);
    m_next = m_globalList.begin();
    SkipSignaturesTo(0);
    m_valid = true;
}

Bar BarLookup::BarOf(Tick tick)
{
    if (!m_valid || tick < m_start) {
        Restart();
    }
    while (tick >= m_start + m_length) {
        const std::int64_t bars = (tick - m_start) / m_length;
        if (m_next != m_globalList.end()) {
            // The next signature changes the length at the first bar line at or after its tick.
            const std::int64_t toChange = (AsTimeSig(*m_next)->GetTick() - m_start + m_length - 1) / m_length;
            // With bars of 100 ticks from tick 0, a signature at 250 and a query for 450, bars is
            // 4 and toChange is 349 / 100 = 3. The walk stops at 300 and takes the new length
            // there.
            if (toChange <= bars) {
                m_start += toChange * m_length;
                m_bar += static_cast<Bar>(toChange);
                TakeLengthAt(m_start);
                SkipSignaturesTo(m_start);
                continue;
            }
        }
        m_start += bars * m_length;
        m_bar += static_cast<Bar>(bars);
    }
    return m_bar;
}

void BarLookup::Forget(Tick timeSigTick)
{
    if (!m_valid) {
        return;
    }
    if (timeSigTick < m_start) {
        m_valid = false;
        return;
    }
    if (timeSigTick == m_start) {
        // A signature exactly on the bar line already governs the bar that starts there.
        TakeLengthAt(m_start);
    }
    // The new signature may lie before the one the walk was waiting for.
    const std::int64_t key = std::max<std::int64_t>(0, m_start - 1) * kKeyPerTick;
    // The search begins one tick early, and SkipSignaturesTo then passes the signatures up to
    // m_start. A key beyond 32 bits would be cut by the cast, so the scan starts at the beginning
    // instead.
    m_next = key <= std::numeric_limits<std::uint32_t>::max()
                 ? m_globalList.lower_bound(static_cast<ObjectList::key_type>(key))
                 : m_globalList.begin();
    SkipSignaturesTo(m_start);
}

} // namespace qs
