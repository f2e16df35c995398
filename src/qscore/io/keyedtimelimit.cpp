#include "qscore/io/keyedtimelimit.h"

#include <cmath>

#include "qscore/base/listkey.h"

namespace qs {

namespace {

// Far beyond any file's time, and well inside the 64 bits of one.
constexpr double kFarthestTime = 4.0e18;

} // namespace

KeyedTimeLimit::KeyedTimeLimit(double scale) : m_scale(scale)
{
    const double estimate = static_cast<double>(kLastKeyedTick) / scale;
    if (!(scale > 0) || !std::isfinite(estimate) || estimate > kFarthestTime) {
        m_asked = true;
        return;
    }
    // The estimate lies within a rounding of the edge: stepped onto it.
    m_firstPast = static_cast<std::int64_t>(estimate);
    while (m_firstPast > 0 && IsPastLastKeyedTick(m_firstPast - 1, scale)) --m_firstPast;
    while (!IsPastLastKeyedTick(m_firstPast, scale)) ++m_firstPast;
}

} // namespace qs
