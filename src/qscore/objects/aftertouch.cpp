/*
 * Hands the entry's id, tick and pressure to AfterTouchJson for its property map.
 */
#include "qscore/objects/aftertouch.h"

#include "qscore/objects/aftertouchjson.h"

namespace qs {

std::map<std::string, std::string> AfterTouch::WriteJson() const
{
    return AfterTouchJson(static_cast<unsigned>(m_id), m_tick, m_pressure);
}

} // namespace qs
